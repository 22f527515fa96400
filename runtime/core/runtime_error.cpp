#include "runtime_error.h"

namespace afairesi {

namespace {
// Maps each error code to a short English message, which becomes the text that what() returns. The
// code and the empty-text flag are kept beside it.
const char *describe(RuntimeError::Code code)
{
    switch (code) {
    case RuntimeError::Code::TypeMismatch:
        return "type mismatch";
    case RuntimeError::Code::Overflow:
        return "overflow";
    case RuntimeError::Code::FloatingPoint:
        return "floating-point error";
    case RuntimeError::Code::TextTooLong:
        return "text too long";
    case RuntimeError::Code::Fault:
        return "fault";
    }
    // Reached only for a value that is not a listed enumerator.
    return "run-time error";
}
} // namespace

RuntimeError::RuntimeError(Code code, bool emptyText)
    : std::runtime_error(describe(code)), m_code(code), m_emptyText(emptyText)
{}

} // namespace afairesi
