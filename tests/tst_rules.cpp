// The rules of the exercise: how a subtrahend is drawn, and how the three boxes are judged.

#include "random_source.h"
#include "reference.h"
#include "rules.h"
#include "runtime_error.h"

#include <QtTest>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

using afairesi::JudgingError;
using afairesi::RuntimeError;
using afairesi::Term;
using afairesi::Verdict;
using Code = afairesi::RuntimeError::Code;

Q_DECLARE_METATYPE(afairesi::RuntimeError::Code)
Q_DECLARE_METATYPE(afairesi::Term)
Q_DECLARE_METATYPE(afairesi::Verdict)

namespace afairesi {
// Let QCOMPARE name what it compares.
char *toString(Verdict verdict)
{
    return qstrdup(verdict == Verdict::Correct ? "Correct" : "Wrong");
}
char *toString(Term term)
{
    switch (term) {
    case Term::Minuend:
        return qstrdup("Minuend");
    case Term::Subtrahend:
        return qstrdup("Subtrahend");
    case Term::Difference:
        return qstrdup("Difference");
    case Term::Answer:
        return qstrdup("Answer");
    }
    return qstrdup("?");
}
} // namespace afairesi

class tst_Rules : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void subtrahendFrom_data();
    void subtrahendFrom();
    void subtrahendsSpreadWithHalfShareAtTheEnds();

    void judgeGivesVerdict_data();
    void judgeGivesVerdict();
    void judgeNamesTheFirstFailure_data();
    void judgeNamesTheFirstFailure();
};

// ---- Drawing the subtrahend -----------------------------------------------------------------

void tst_Rules::subtrahendFrom_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("0.125 gives 1.25") << 0.125f << 1;
    QTest::newRow("0.0625 gives 0.625") << 0.0625f << 1;
    QTest::newRow("0.03125 gives 0.3125") << 0.03125f << 0;
    QTest::newRow("0.375 gives 3.75") << 0.375f << 4;
    QTest::newRow("0.5 gives 5") << 0.5f << 5;
    QTest::newRow("0.9375 gives 9.375") << 0.9375f << 9;
    QTest::newRow("0.96875 gives 9.6875") << 0.96875f << 10;
    // Exact ties: rounded to the even neighbour.
    QTest::newRow("0.25 gives 2.5") << 0.25f << 2;
    QTest::newRow("0.75 gives 7.5") << 0.75f << 8;
    // Neither r is exact, but r × 10 rounds to an exact tie in single precision (0.5 and 9.5);
    // in double precision they would round to 1 and 9 instead.
    QTest::newRow("0.05f, product exactly 0.5") << 0.05f << 0;
    QTest::newRow("0.95f, product exactly 9.5") << 0.95f << 10;
    QTest::newRow("0.15f, product exactly 1.5") << 0.15f << 2;
    QTest::newRow("0.45f, product exactly 4.5") << 0.45f << 4;
    // The ends of what the random source hands out.
    QTest::newRow("lowest drawn") << afairesi::unitFloatFromBits(0) << 0;
    QTest::newRow("highest drawn") << afairesi::unitFloatFromBits(0xFFFFFFFFu) << 10;
    QTest::newRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 10;
}

void tst_Rules::subtrahendFrom()
{
    QFETCH(float, r);
    QFETCH(int, expected);
    QCOMPARE(int(afairesi::subtrahendFrom(r)), expected);
}

// r = k / 2^16 for every k: r × 10 = 10k / 2^16 is exact in single precision, so each k's
// subtrahend is that fraction rounded half to even, which integer arithmetic tells exactly.
// (Two k are ties: 0.25 and 0.75.)
void tst_Rules::subtrahendsSpreadWithHalfShareAtTheEnds()
{
    constexpr int kSteps = 1 << 16;
    std::array<int, 11> counts{};
    std::array<int, 11> expected{};
    for (int k = 0; k < kSteps; ++k) {
        const int s = afairesi::subtrahendFrom(std::ldexp(float(k), -16));
        if (s < 0 || s > 10)
            QFAIL(qPrintable(u"k = %1 gave %2"_s.arg(k).arg(s)));
        ++counts[std::size_t(s)];

        const int whole = 10 * k / kSteps;
        const int twiceRest = 2 * (10 * k % kSteps);
        const bool up = twiceRest > kSteps || (twiceRest == kSteps && whole % 2 == 1);
        ++expected[std::size_t(whole + (up ? 1 : 0))];
    }
    for (std::size_t s = 0; s < counts.size(); ++s)
        QVERIFY2(counts[s] == expected[s],
                 qPrintable(u"%1: %2 times, not %3"_s.arg(s).arg(counts[s]).arg(expected[s])));

    // What that means for the pupil: 0 and 10 each half as often as any of 1 to 9.
    for (int s = 1; s <= 9; ++s) {
        QVERIFY(std::abs(2 * counts[0] - counts[std::size_t(s)]) <= 2);
        QVERIFY(std::abs(2 * counts[10] - counts[std::size_t(s)]) <= 2);
    }
}

// ---- Judging the boxes ----------------------------------------------------------------------

void tst_Rules::judgeGivesVerdict_data()
{
    QTest::addColumn<QString>("minuend");
    QTest::addColumn<QString>("subtrahend");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Verdict>("verdict");

    const auto row = [](const char *name, const char *a, const char *b, const char *c,
                        Verdict verdict) {
        QTest::newRow(name) << QString::fromLatin1(a) << QString::fromLatin1(b)
                            << QString::fromLatin1(c) << verdict;
    };
    row("right", "10", "3", "7", Verdict::Correct);
    row("right, leading zero", "10", "3", "07", Verdict::Correct);
    row("right, in blanks", "10", "3", " 7 ", Verdict::Correct);
    row("right, with plus", "10", "3", "+7", Verdict::Correct);
    row("right, tab after", "10", "3", "7\t", Verdict::Correct);
    row("one short", "10", "3", "6", Verdict::Wrong);
    row("one over", "10", "3", "8", Verdict::Wrong);
    row("the subtrahend itself", "10", "3", "3", Verdict::Wrong);
    row("negated", "10", "3", "-7", Verdict::Wrong);
    row("nothing taken away", "10", "0", "10", Verdict::Correct);
    row("all taken away", "10", "10", "0", Verdict::Correct);
    row("all taken away, minus zero", "10", "10", "-0", Verdict::Correct);
    row("all taken away, wrong", "10", "10", "10", Verdict::Wrong);
    // The check reads whatever the boxes hold now, not the 10 the exercise started with.
    row("changed minuend", "12", "5", "7", Verdict::Correct);
    row("changed minuend, old answer", "12", "5", "5", Verdict::Wrong);
    row("minuend in blanks", " 10\t", "4", "6", Verdict::Correct);
    row("negative subtrahend", "10", "-5", "15", Verdict::Correct);
    row("down to the smallest", "-32767", "1", "-32768", Verdict::Correct);
    row("up to the largest", "0", "-32767", "32767", Verdict::Correct);
    // Blanks of every width around the answer, as the box shows them: only the number counts.
    const auto shown = [](const char *name, const QString &c, Verdict verdict) {
        QTest::newRow(name) << u"10"_s << u"3"_s << c << verdict;
    };
    shown("right, in em spaces", u"\u20037\u2003"_s, Verdict::Correct);
    shown("right, in ideographic spaces", u"\u30007\u3000"_s, Verdict::Correct);
    shown("right, after a Hangul filler", u"\u31647"_s, Verdict::Correct);
    shown("wrong, in ideographic spaces", u"\u30006\u3000"_s, Verdict::Wrong);
}

void tst_Rules::judgeGivesVerdict()
{
    QFETCH(QString, minuend);
    QFETCH(QString, subtrahend);
    QFETCH(QString, answer);
    QFETCH(Verdict, verdict);
    QCOMPARE(afairesi::judge(minuend, subtrahend, answer), verdict);
}

// The subtrahend is converted first, then the minuend, then the difference is formed, and only
// then the answer; the first failure is the one raised, naming its box.
void tst_Rules::judgeNamesTheFirstFailure_data()
{
    QTest::addColumn<QString>("minuend");
    QTest::addColumn<QString>("subtrahend");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Code>("code");
    QTest::addColumn<Term>("term");
    QTest::addColumn<bool>("emptyText");

    const auto row = [](const char *name, const char *a, const char *b, const char *c, Code code,
                        Term term, bool emptyText = false) {
        QTest::newRow(name) << QString::fromLatin1(a) << QString::fromLatin1(b)
                            << QString::fromLatin1(c) << code << term << emptyText;
    };
    const Term minuend = Term::Minuend, subtrahend = Term::Subtrahend, answer = Term::Answer;
    row("empty subtrahend", "10", "", "7", Code::TypeMismatch, subtrahend, true);
    row("blank subtrahend", "10", "  ", "7", Code::TypeMismatch, subtrahend, true);
    row("empty answer", "10", "3", "", Code::TypeMismatch, answer, true);
    row("tab as answer", "10", "3", "\t", Code::TypeMismatch, answer, true);
    row("empty minuend", "", "3", "7", Code::TypeMismatch, minuend, true);
    row("letters as answer", "10", "3", "abc", Code::TypeMismatch, answer);
    row("decimal answer", "10", "3", "7.5", Code::TypeMismatch, answer);
    row("lone minus as answer", "10", "3", "-", Code::TypeMismatch, answer);
    row("answer too large", "10", "3", "99999", Code::Overflow, answer);
    // An answer that does not show as the number it holds is no number, even where its
    // digits are right: 10 - 17 is -7, but after a right-to-left mark "-7" shows as "7-".
    const auto hidden = [answer](const char *name, const char *b, const QString &c) {
        QTest::newRow(name) << u"10"_s << QString::fromLatin1(b) << c << Code::TypeMismatch
                            << answer << false;
    };
    hidden("the 7 covered by a Syriac abbreviation mark", "3", u"\u070F7"_s);
    hidden("right-to-left embedding: -7 shows as 7-", "17", u"\u202B-7"_s);
    hidden("right-to-left mark: -7 shows as 7-", "17", u"\u200F-7"_s);
    hidden("right-to-left mark after a right answer", "3", u"7\u200F"_s);
    QTest::newRow("a minuend shown as 01-")
        << u"\u202B-10"_s << u"3"_s << u"7"_s << Code::TypeMismatch << Term::Minuend << false;
    QTest::newRow("answer of ideographic spaces only")
        << u"10"_s << u"3"_s << u"\u3000\u3000"_s << Code::TypeMismatch << answer << true;
    row("answer just too large", "10", "3", "32768", Code::Overflow, answer);
    row("subtrahend too large", "10", "40000", "7", Code::Overflow, subtrahend);
    row("minuend too large", "40000", "3", "7", Code::Overflow, minuend);
    row("all three bad: subtrahend first", "x", "y", "z", Code::TypeMismatch, subtrahend);
    row("empty subtrahend before bad minuend", "x", "", "z", Code::TypeMismatch, subtrahend, true);
    row("minuend before answer", "abc", "3", "x", Code::TypeMismatch, minuend);
    row("minuend overflow before answer mismatch", "99999", "3", "x", Code::Overflow, minuend);
    // The difference leaves the range: it names no box, and it wins over a bad answer.
    row("difference below smallest", "-32768", "1", "5", Code::Overflow, Term::Difference);
    row("difference above largest", "32767", "-1", "5", Code::Overflow, Term::Difference);
    row("difference overflow before bad answer", "-32768", "1", "abc", Code::Overflow,
        Term::Difference);
    row("difference overflow before empty answer", "-32768", "1", "", Code::Overflow,
        Term::Difference);
}

void tst_Rules::judgeNamesTheFirstFailure()
{
    QFETCH(QString, minuend);
    QFETCH(QString, subtrahend);
    QFETCH(QString, answer);
    QFETCH(Code, code);
    QFETCH(Term, term);
    QFETCH(bool, emptyText);

    std::optional<JudgingError> error;
    try {
        const Verdict verdict = afairesi::judge(minuend, subtrahend, answer);
        QFAIL(qPrintable(u"judged %1 instead of failing"_s.arg(
            verdict == Verdict::Correct ? u"correct"_s : u"wrong"_s)));
    } catch (const JudgingError &e) {
        error = e;
    }
    QCOMPARE(error->code(), code);
    QCOMPARE(error->term(), term);
    QCOMPARE(error->emptyText(), emptyText);
}

QTEST_GUILESS_MAIN(tst_Rules)
#include "tst_rules.moc"
