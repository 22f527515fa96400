#pragma once

// Every text of the start window, in one place.

namespace afairesi::start {

inline constexpr char16_t kCaption[] = u"Form2";
inline constexpr char16_t kTitle[] = u"Αφαίρεση από το 10";
inline constexpr char16_t kStart[] = u"Α Ρ Χ Η";
inline constexpr char16_t kEnd[] = u"Τ Ε Λ Ο Σ";
inline constexpr char16_t kMotto[] = u"Μαθαίνω παίζοντας!";
inline constexpr char16_t kWebAddress[] = u"www.example.org";

} // namespace afairesi::start
