#pragma once

// What converting a text to an Integer should give, worked out independently of the program's
// conversion: the whole text must match the pattern of a number; the range is then judged on
// the digits as text. The tests of the conversion and the random walk's model both use it.

#include "runtime_error.h"

#include <QString>
#include <optional>

namespace afairesi {
// Lets QCOMPARE name the run-time error codes it compares.
char *toString(RuntimeError::Code code);
} // namespace afairesi

namespace afairesi::test {

struct ExpectedInteger
{
    std::optional<int> value; // the number, or nothing when the conversion raises code
    RuntimeError::Code code = RuntimeError::Code::TypeMismatch;
    bool emptyText = false; // the text was empty or blanks only
};

ExpectedInteger referenceToInteger(const QString &text);

} // namespace afairesi::test
