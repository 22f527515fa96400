#pragma once

// A run-time error ends the handler that raised it at the failing step; whatever the handler
// had already done stays done. The form's dispatcher catches it and tells the pupil kindly.

#include <stdexcept>

namespace afairesi {

class RuntimeError : public std::runtime_error
{
public:
    enum class Code {
        TypeMismatch,  // a text that holds no number
        Overflow,      // a number outside the Integer range
        FloatingPoint, // an invalid floating-point value where a number was drawn
        TextTooLong,   // a text longer than its box takes
        Fault,         // a fault of the program itself, not of anything the pupil did
    };

    explicit RuntimeError(Code code, bool emptyText = false);

    Code code() const { return m_code; }
    // True when the text that failed was empty or blanks only.
    bool emptyText() const { return m_emptyText; }

private:
    Code m_code;
    bool m_emptyText;
};

} // namespace afairesi
