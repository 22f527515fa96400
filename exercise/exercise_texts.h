#pragma once

// Every text of the exercise window that the pupil reads, in one place.

#include <array>
#include <cstddef>
#include <string_view>

namespace afairesi::exercise {

inline constexpr char16_t kCaption[] = u"Form1";

inline constexpr char16_t kNewAttempt[] = u"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ";
inline constexpr char16_t kCheck[] = u"ΕΛΕΓΧΟΣ";
inline constexpr char16_t kReturn[] = u"ΕΠΙΣΤΡΟΦΗ";
inline constexpr char16_t kMinuend[] = u"10";
inline constexpr char16_t kMinusSign[] = u"_";
inline constexpr char16_t kEqualsSign[] = u"=";
inline constexpr char16_t kCorrectHeading[] = u"Σ";
inline constexpr char16_t kWrongHeading[] = u"Λ";

// Five Greek capitals, each followed by one blank.
inline constexpr char16_t kCorrectVerdict[] = u"Σ Ω Σ Τ Ο ";
inline constexpr char16_t kWrongVerdict[] = u"Λ Α Θ Ο Σ ";

// The two lines of the credit label: the program's Greek name, and where and when it was made.
inline constexpr char16_t kAuthorLine[] = u"Αφαίρεση";
inline constexpr char16_t kPlaceAndYearLine[] = u"Ελλάδα 2026";

// The instructions: each line with the blanks that lead and trail it, each ended by CR LF.
struct InstructionLine
{
    int leadingBlanks;
    std::u16string_view text;
    int trailingBlanks;
};

inline constexpr InstructionLine kInstructionLines[] = {
    {0, u"Οδηγίες: Κάνουμε κλικ στο κουμπί \"ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ\".", 27},
    {0, u"Εμφανίζεται ο αφαιρετέος.", 0},
    {0, u"Πληκτρολογούμε το υπόλοιπο.", 0},
    {0, u"Στη συνέχεια κάνουμε κλικ στο κουμπί \"ΕΛΕΓΧΟΣ\" για να", 13},
    {0, u"ελέγξουμε το αποτέλεσμα της επιλογής μας.", 19},
    {0, u"Σε περίπτωση λάθους κάνουμε κλικ στο λάθος και πληκτρολογούμε", 1},
    {0, u"νέο αριθμό.", 97},
    {0, u"Έχουμε τη δυνατότητα να κάνουμε αμέτρητες προσπάθειες.", 0},
    {0, u"", 117},
    {7, u"Καλή διασκέδαση. afairesi <afairesi@example.org>", 0},
};

namespace detail {
constexpr std::size_t instructionsLength()
{
    std::size_t length = 0;
    for (const auto &line : kInstructionLines)
        length += std::size_t(line.leadingBlanks) + line.text.size() +
                  std::size_t(line.trailingBlanks) + 2;
    return length;
}
} // namespace detail

// The whole instructions text, NUL-terminated.
inline constexpr auto kInstructions = [] {
    std::array<char16_t, detail::instructionsLength() + 1> text{};
    std::size_t at = 0;
    for (const auto &line : kInstructionLines) {
        for (int i = 0; i < line.leadingBlanks; ++i)
            text[at++] = u' ';
        for (char16_t ch : line.text)
            text[at++] = ch;
        for (int i = 0; i < line.trailingBlanks; ++i)
            text[at++] = u' ';
        text[at++] = u'\r';
        text[at++] = u'\n';
    }
    return text;
}();

// What a screen reader says of the window and its controls.
inline constexpr char16_t kWindowName[] = u"Άσκηση αφαίρεσης";
inline constexpr char16_t kVerdictName[] = u"Αποτέλεσμα ελέγχου";
inline constexpr char16_t kMinuendName[] = u"Μειωτέος";
inline constexpr char16_t kMinuendDescription[] = u"Ο αριθμός από τον οποίο αφαιρούμε";
inline constexpr char16_t kSubtrahendName[] = u"Αφαιρετέος";
inline constexpr char16_t kSubtrahendDescription[] = u"Ο αριθμός που αφαιρούμε";
inline constexpr char16_t kAnswerName[] = u"Υπόλοιπο";
inline constexpr char16_t kAnswerDescription[] = u"Γράψε εδώ την απάντησή σου";
inline constexpr char16_t kInstructionsName[] = u"Οδηγίες";
inline constexpr char16_t kCorrectTallyName[] = u"Σωστές απαντήσεις";
inline constexpr char16_t kWrongTallyName[] = u"Λάθος απαντήσεις";
inline constexpr char16_t kMinusName[] = u"μείον";
inline constexpr char16_t kEqualsName[] = u"ίσον";
inline constexpr char16_t kCreditName[] = u"Δημιουργοί";
inline constexpr char16_t kCorrectHeadingName[] = u"Σωστά";
inline constexpr char16_t kWrongHeadingName[] = u"Λάθη";
inline constexpr char16_t kNewAttemptName[] = u"Νέα προσπάθεια";
inline constexpr char16_t kNewAttemptDescription[] = u"Δίνει μια καινούργια αφαίρεση";
inline constexpr char16_t kCheckName[] = u"Έλεγχος";
inline constexpr char16_t kCheckDescription[] = u"Ελέγχει την απάντησή σου";
inline constexpr char16_t kReturnName[] = u"Επιστροφή";
inline constexpr char16_t kReturnDescription[] = u"Πίσω στην αρχική οθόνη";
inline constexpr char16_t kSnowmanName[] = u"Χιονάνθρωπος";
inline constexpr char16_t kSnowmanDescription[] =
    u"Μετά από σωστή απάντηση ένας χιονάνθρωπος χτίζεται μέσα στο χιόνι";
inline constexpr char16_t kCarName[] = u"Αυτοκίνητο";
inline constexpr char16_t kCarDescription[] =
    u"Μετά από σωστή απάντηση ένα κόκκινο αυτοκίνητο αναβοσβήνει τα φώτα του";

// What a screen reader says when a new subtraction is posed, and of the answer box until the
// next one: %1 is the minuend, %2 the subtrahend.
inline constexpr char16_t kExerciseSpoken[] = u"%1 μείον %2 ίσον;";
// The verdicts as words, with their accents, for a screen reader to say: the verdict box's
// spaced capitals would be spelt out letter by letter.
inline constexpr char16_t kCorrectSpoken[] = u"Σωστό";
inline constexpr char16_t kWrongSpoken[] = u"Λάθος";
// A tally after a verdict: %1 is the tally's name, %2 its count.
inline constexpr char16_t kTallySpoken[] = u"%1: %2";

// What the pupil reads when a check cannot judge the boxes, each with advice that leads out;
// %1 is the new-attempt button's caption, %2 the check button's, %3 the minuend as laid out.
inline constexpr char16_t kPressNewAttemptFirst[] =
    u"Πάτησε πρώτα το κουμπί «%1» για να πάρεις μια αφαίρεση.";
inline constexpr char16_t kSubtrahendNeedsANumber[] =
    u"Το κουτί του αφαιρετέου θέλει έναν ακέραιο αριθμό. Πάτησε «%1» για μια καινούργια "
    u"αφαίρεση.";
inline constexpr char16_t kMinuendMustBeTen[] =
    u"Στο πρώτο κουτί πρέπει να είναι ο αριθμός %3. Γράψε εκεί ξανά %3 και πάτησε «%2».";
inline constexpr char16_t kMinuendTooBig[] =
    u"Ο αριθμός στο πρώτο κουτί είναι πολύ μεγάλος. Γράψε εκεί ξανά %3 και πάτησε «%2».";
inline constexpr char16_t kTypeYourAnswer[] =
    u"Γράψε πρώτα την απάντησή σου στο κουτί μετά το «=» και μετά πάτησε «%2».";
inline constexpr char16_t kTypeAWholeNumber[] =
    u"Η απάντηση πρέπει να είναι ένας ακέραιος αριθμός, για παράδειγμα 7. Κάνε κλικ στο κουτί "
    u"και γράψε ξανά.";
inline constexpr char16_t kNumberTooBig[] =
    u"Αυτός ο αριθμός είναι πολύ μεγάλος. Κάνε κλικ στο κουτί και γράψε ξανά.";

} // namespace afairesi::exercise
