#pragma once

// Every text of the start window, in one place.

namespace afairesi::start {

inline constexpr char16_t kCaption[] = u"Form2";
inline constexpr char16_t kTitle[] = u"Αφαίρεση από το 10";
inline constexpr char16_t kStart[] = u"Α Ρ Χ Η";
inline constexpr char16_t kEnd[] = u"Τ Ε Λ Ο Σ";
inline constexpr char16_t kMotto[] = u"Μαθαίνω παίζοντας!";
inline constexpr char16_t kWebAddress[] = u"www.example.org";

// What a screen reader says of the window and its controls.
inline constexpr char16_t kWindowName[] = u"Αρχική οθόνη";
inline constexpr char16_t kTitleName[] = u"Τίτλος";
inline constexpr char16_t kStartName[] = u"Αρχή";
inline constexpr char16_t kStartDescription[] = u"Ξεκινά την άσκηση αφαίρεσης";
inline constexpr char16_t kEndName[] = u"Τέλος";
inline constexpr char16_t kEndDescription[] = u"Κλείνει το πρόγραμμα";
inline constexpr char16_t kCoversName[] = u"Εξώφυλλα βιβλίων";
inline constexpr char16_t kCoversDescription[] =
    u"Τα εξώφυλλα των τριών τευχών ενός βιβλίου μαθηματικών, το ένα μετά το άλλο";
inline constexpr char16_t kBandName[] = u"Μήνυμα";

} // namespace afairesi::start
