#pragma once

// The rules of the exercise, without widgets: texts in, a verdict or a run-time error out.

#include "integer.h"
#include "runtime_error.h"

#include <QStringView>

namespace afairesi {

enum class Verdict { Correct, Wrong };

// Where judging can fail: the text of one of the three boxes (the minuend a, the subtrahend b,
// the answer c), or the difference of the first two, which names no box.
enum class Term { Minuend, Subtrahend, Difference, Answer };

// A run-time error met while judging, naming where.
class JudgingError : public RuntimeError
{
public:
    JudgingError(const RuntimeError &error, Term term) : RuntimeError(error), m_term(term) {}
    Term term() const { return m_term; }

private:
    Term m_term;
};

// The subtrahend drawn from r (0 <= r < 1): r × 10 in single precision, rounded to the
// nearest whole number with ties to even. 0 and 10 come half as often as 1 to 9.
Integer subtrahendFrom(float r);

// Judges an answer by the current texts of the three boxes. The subtrahend is converted
// first, then the minuend, then the difference is formed, and only then the answer is
// converted; the first of these that fails raises its run-time error as a JudgingError that
// names it.
Verdict judge(QStringView minuend, QStringView subtrahend, QStringView answer);

} // namespace afairesi
