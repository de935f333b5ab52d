#pragma once
// How a request failed. Connection: no answer (refused, unreachable, time-out,
// stalled, certificate not trusted). Protocol: the server answered with an
// error status (400 and up); the answer's status, headers and body are kept.
// DataProcessing: the answer arrived but could not be taken (body over the
// limit, bad content encoding).
#include "engine/Core/EnumNames.h"

namespace engine {

enum class HttpErrorKind { None = 0, Connection = 1, Protocol = 2, DataProcessing = 3 };

}  // namespace engine

PD_ENUM_NAMES(engine::HttpErrorKind, "Engine.HttpErrorKind", {"None", engine::HttpErrorKind::None},
              {"Connection", engine::HttpErrorKind::Connection},
              {"Protocol", engine::HttpErrorKind::Protocol},
              {"DataProcessing", engine::HttpErrorKind::DataProcessing})
