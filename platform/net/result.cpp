/*
 * Gives each ErrorKind a short fixed text; the switch has no default, so a value outside the enum
 * drops through to "unknown".
 */
#include "platform/net/result.h"

namespace net {

const char* ToString(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::LookupFailed: return "lookup failed";
    case ErrorKind::NoAddress: return "no address";
    case ErrorKind::SocketFailed: return "socket failed";
    case ErrorKind::SendFailed: return "send failed";
    case ErrorKind::Refused: return "refused";
    case ErrorKind::ReceiveFailed: return "receive failed";
    case ErrorKind::TimedOut: return "timed out";
  }
  return "unknown";
}

}  // namespace net
