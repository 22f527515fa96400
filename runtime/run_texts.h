#pragma once

// The texts of the run time itself that the pupil reads: the message box that tells of an
// error, and what it says when no window has a better word.

namespace afairesi::run {

inline constexpr char16_t kMessageTitle[] = u"Βοήθεια";
inline constexpr char16_t kMessageButton[] = u"Εντάξει";
inline constexpr char16_t kSomethingWentWrong[] = u"Κάτι δεν πήγε καλά. Δοκίμασε ξανά.";

} // namespace afairesi::run
