#pragma once
// Why an engine was stopped, as the player reads it.
#include "board/tekst.h"
#include "motor/engine_process.h"

namespace ruitbord {

inline Tekst motorreden(const motor::Failure& f) {
  switch (f.kind) {
    case motor::Failure::did_not_start: return {Tekstsoort::motor_start_niet};
    case motor::Failure::crashed: return {Tekstsoort::motor_crashte};
    case motor::Failure::no_answer: return {Tekstsoort::motor_zwijgt};
    case motor::Failure::illegal_move: return {Tekstsoort::motor_illegaal};
    case motor::Failure::malformed: return {Tekstsoort::motor_onzin};
  }
  return {Tekstsoort::motor_onzin};
}

}  // namespace ruitbord
