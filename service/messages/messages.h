#pragma once
// Every message exchanged with the content service.
#include "service/messages/book_records.h"
#include "service/messages/common_records.h"
#include "service/messages/game_records.h"
#include "service/messages/level_records.h"
#include "service/messages/request_models.h"
#include "service/messages/response_envelope.h"
#include "service/messages/user_records.h"
