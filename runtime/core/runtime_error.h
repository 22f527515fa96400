#pragma once

// A run-time error ends the handler that raised it at the failing step; whatever the handler
// had already done stays done. The form's dispatcher catches it and tells the pupil kindly.

#include <QString>
#include <stdexcept>

namespace afairesi {

class RuntimeError : public std::runtime_error
{
public:
    enum class Code {
        TypeMismatch,  // a text that holds no number
        Overflow,      // a number outside the Integer range
        FloatingPoint, // an invalid floating-point value where a number was drawn
    };

    RuntimeError(Code code, QString source = {}, bool emptyText = false);

    Code code() const { return m_code; }
    // The control whose text failed to convert ("b", "a", "c" …), empty where no control is
    // involved.
    const QString &source() const { return m_source; }
    // True when the text that failed was empty or blanks only.
    bool emptyText() const { return m_emptyText; }

    // The same error, naming the control whose text it came from.
    RuntimeError from(const QString &source) const;

private:
    Code m_code;
    QString m_source;
    bool m_emptyText;
};

} // namespace afairesi
