#pragma once

// The texts of the run time itself that the pupil reads: the message box that tells of an
// error, and what it says when no window has a better word.

namespace afairesi::run {

inline constexpr char16_t kMessageTitle[] = u"Βοήθεια";
inline constexpr char16_t kMessageButton[] = u"Εντάξει";
inline constexpr char16_t kSomethingWentWrong[] = u"Κάτι δεν πήγε καλά. Δοκίμασε ξανά.";
// A paste or a keystroke that a box refused, as the box would not hold it all.
inline constexpr char16_t kTextTooLong[] =
    u"Αυτό το κείμενο είναι πολύ μεγάλο για το κουτί. Γράψε κάτι πιο σύντομο.";

} // namespace afairesi::run
