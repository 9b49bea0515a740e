/*
 * Describes the textbook list reply as a tree: sections hold editions, and editions hold books.
 * Each record's Fields() pairs JSON key names with member pointers, so the codec can walk the tree
 * without code of its own for each type. Children are held by shared_ptr, so a screen can keep one
 * book or edition after the reply itself is gone.
 */
#pragma once
// The textbook catalogue: school stages, editions, books.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

struct Book {
  std::string bookId;
  std::string bookName;
  // The key is spelled out beside the member, so renaming a member does not change the key. A new
  // member needs its own entry here to be listed.
  static constexpr auto Fields() {
    return std::make_tuple(Field("bookId", &Book::bookId), Field("bookName", &Book::bookName));
  }
};
using BookPtr = std::shared_ptr<Book>;

struct Edition {
  std::string editionId;
  std::string editionName;
  std::vector<BookPtr> books;
  static constexpr auto Fields() {
    return std::make_tuple(Field("editionId", &Edition::editionId),
                           Field("editionName", &Edition::editionName), Field("books", &Edition::books));
  }
};
using EditionPtr = std::shared_ptr<Edition>;

struct Section {
  std::string sectionId;
  std::string sectionName;
  std::vector<EditionPtr> editions;
  static constexpr auto Fields() {
    return std::make_tuple(Field("sectionId", &Section::sectionId),
                           Field("sectionName", &Section::sectionName),
                           Field("editions", &Section::editions));
  }
};
using SectionPtr = std::shared_ptr<Section>;

struct WordBookData {
  std::vector<SectionPtr> sections;
  static constexpr auto Fields() { return std::make_tuple(Field("sections", &WordBookData::sections)); }
};
using WordBookDataPtr = std::shared_ptr<WordBookData>;

struct GetWordBookListResponse {
  int code = 0;
  std::optional<std::string> msg;
  // Starts as null, so test it before reading sections.
  WordBookDataPtr data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &GetWordBookListResponse::code),
                           Field("msg", &GetWordBookListResponse::msg),
                           Field("data", &GetWordBookListResponse::data));
  }
};

}  // namespace ScenesScripts::PublicServer
