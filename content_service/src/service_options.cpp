/*
 * Walks the command line from left to right, checks values as they come and fills a ServiceOptions
 * that is handed out only when the whole line passed. The first bad argument ends the walk with an
 * error and the usage text, while a repeated option simply overrides its earlier value.
 * ParseDuration serves the options given in seconds; CompareVersions is independent of the
 * parsing.
 */
#include "content_service/src/service_options.h"

#include <cctype>
#include <climits>
#include <regex>
#include <sstream>

namespace content {

std::string ServiceUsage() {
  return R"(usage: wordtrail-content [options]
  --port N                listen on 127.0.0.1:N (0, the default, picks a free port)
  --db FILE               SQLite database (default :memory:, lost on exit)
  --content-dir DIR       sample content JSON (default: the source tree's content_service/content)
  --media-dir DIR         generated media served under /data/ (default: none, /data/ answers 404)
  --public-url URL        base of the media and page addresses handed out (default http://127.0.0.1:PORT)
  --sms-interval SECONDS  least time between two codes for one phone and purpose (default 60)
  --sms-ttl SECONDS       lifetime of an SMS code (default 300)
  --sms-per-minute N      codes sent per minute over all phones (default 30; 0 = no cap)
  --sms-wrong-per-hour N  wrong codes per phone per hour before it is locked out (default 10; 0 = no cap)
  --dev-sms-code CODE     every SMS code is CODE (6 digits; demos and tests)
  --token-ttl DURATION    sign-in lifetime, e.g. 3600, 90m, 12h, 30d (default 30d)
  --faults                enable fault injection through POST /__faults
  --latest-version V      clients older than V are told to update (default: never)
  --update-url URL        download page of the newer version
  --update-must           the update is compulsory
  --update-size TEXT      informative file size of the update
  --update-platform TEXT  informative platform of the update
  --quiet                 log errors only
  --help                  this text
)";
}

// "90m" gives 90 * 60 = 5400, while "", "-5" and "1h30m" give nullopt. The limit of nine digits
// keeps stoll from throwing and even the largest number of days well inside long long.
std::optional<long long> ParseDuration(const std::string& text) {
  static const std::regex form("^([0-9]{1,9})([smhd]?)$");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  long long n = std::stoll(m[1]);
  switch (m[2].str().empty() ? 's' : m[2].str()[0]) {
    case 'm': return n * 60;
    case 'h': return n * 3600;
    case 'd': return n * 86400;
    default: return n;
  }
}

// Missing parts count as 0, so "1.2" equals "1.2.0". For "1.10.0" against "1.9" the first parts
// tie, then 10 > 9 gives 1.
int CompareVersions(const std::string& a, const std::string& b) {
  auto parts = [](const std::string& v) {
    std::vector<long> out;
    std::stringstream ss(v);
    std::string piece;
    while (std::getline(ss, piece, '.')) {
      long n = 0;
      for (char c : piece) {
        // A part ends at its first non-digit: "3-beta" counts as 3 and "beta" as 0.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + (c - '0');
        // Stopping past INT_MAX keeps a long run of digits from overflowing a 64-bit n.
        if (n > INT_MAX) break;
      }
      out.push_back(n);
    }
    return out;
  };
  auto pa = parts(a), pb = parts(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

ParsedOptions ParseServiceOptions(const std::vector<std::string>& args, const std::string& defaultContentDir) {
  ParsedOptions result;
  ServiceOptions o;
  o.contentDir = defaultContentDir;
  // Leaves `options` empty and `ok` false, which main answers with the message on stderr and exit
  // code 2.
  auto fail = [&](const std::string& message) {
    result.ok = false;
    result.message = message + "\n" + ServiceUsage();
    return result;
  };
  // The upper limit also makes the later casts to int lossless, since 86400 fits easily.
  auto seconds = [](const std::string& v, long long max) -> std::optional<long long> {
    auto d = ParseDuration(v);
    if (!d || *d > max) return std::nullopt;
    return d;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop step over the value. The next argument is taken whatever it
    // looks like, even if it starts with dashes.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      // `ok` stays true with no options, which main reads as "print and exit 0". Arguments after
      // --help are not looked at, but a bad one before it has already failed.
      result.message = ServiceUsage();
      return result;
    } else if (a == "--faults") {
      o.faults = true;
    } else if (a == "--update-must") {
      o.updateMust = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--port" || a == "--db" || a == "--content-dir" || a == "--media-dir" || a == "--public-url" ||
               a == "--sms-interval" || a == "--sms-ttl" || a == "--dev-sms-code" ||
               a == "--sms-per-minute" || a == "--sms-wrong-per-hour" || a == "--token-ttl" ||
               a == "--latest-version" || a == "--update-url" || a == "--update-size" || a == "--update-platform") {
      auto v = value();
      if (!v) return fail(a + " needs a value");
      if (a == "--port") {
        // The pattern runs first, so stoi sees one to five digits and cannot throw; 70000 passes
        // the pattern and fails the range.
        if (!std::regex_match(*v, std::regex("^[0-9]{1,5}$")) || std::stoi(*v) > 65535) return fail("bad --port " + *v);
        o.port = std::stoi(*v);
      } else if (a == "--db") {
        o.db = *v;
      } else if (a == "--content-dir") {
        o.contentDir = *v;
      } else if (a == "--media-dir") {
        o.mediaDir = *v;
      } else if (a == "--public-url") {
        if (!std::regex_match(*v, std::regex("^https?://[^/\\s]+$"))) return fail("--public-url is scheme://host[:port] without a path");
        o.publicUrl = *v;
      } else if (a == "--sms-interval") {
        auto s = seconds(*v, 86400);
        if (!s) return fail("bad --sms-interval " + *v);
        o.smsIntervalSeconds = static_cast<int>(*s);
      } else if (a == "--sms-ttl") {
        auto s = seconds(*v, 86400);
        // Zero is refused here, unlike for --sms-interval, because a code would expire as it is
        // sent.
        if (!s || *s == 0) return fail("bad --sms-ttl " + *v);
        o.smsTtlSeconds = static_cast<int>(*s);
      } else if (a == "--sms-per-minute" || a == "--sms-wrong-per-hour") {
        if (!std::regex_match(*v, std::regex("^[0-9]{1,6}$"))) return fail("bad " + a + " " + *v);
        (a == "--sms-per-minute" ? o.smsPerMinute : o.smsWrongTriesPerHour) = std::stoi(*v);
      } else if (a == "--dev-sms-code") {
        if (!std::regex_match(*v, std::regex("^[0-9]{6}$"))) return fail("--dev-sms-code must be 6 digits");
        o.devSmsCode = *v;
      } else if (a == "--token-ttl") {
        // The limit is 315360000 seconds, so 3650d is accepted and 3651d refused.
        auto s = seconds(*v, 10LL * 365 * 86400);
        if (!s || *s == 0) return fail("bad --token-ttl " + *v);
        o.tokenTtlSeconds = *s;
      } else if (a == "--latest-version") {
        o.latestVersion = *v;
      } else if (a == "--update-url") {
        o.updateUrl = *v;
      } else if (a == "--update-size") {
        o.updateFileSize = *v;
      } else {
        // Reached for --update-platform alone. A name added to the list above without its own
        // branch would store its value here.
        o.updatePlatform = *v;
      }
    } else {
      return fail("unknown option " + a);
    }
  }
  result.options = o;
  return result;
}

}  // namespace content
