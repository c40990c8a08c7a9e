// Listenoperationen: the index operations that every list holder of the records shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace ziru::Listenoperationen {

// The highest index of a list, -1 when it is empty.
template <typename T>
std::int32_t Max(const std::vector<T>& liste) {
  return static_cast<std::int32_t>(liste.size()) - 1;
}

template <typename T>
bool GueltigerIndex(const std::vector<T>& liste, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < liste.size();
}

// The element pointer at index i; nullptr outside 0 to Max, so that no caller reads past the end.
template <typename Zeiger>
auto Zeigen(const std::vector<Zeiger>& liste, std::int32_t i) -> decltype(liste.front().get()) {
  return GueltigerIndex(liste, i) ? liste[static_cast<std::size_t>(i)].get() : nullptr;
}

// Removes the element at i, the later ones moving up; an index outside the list changes nothing.
template <typename T>
void Loeschen(std::vector<T>& liste, std::int32_t i) {
  if (!GueltigerIndex(liste, i)) return;
  liste.erase(liste.begin() + i);
}

// Takes the element at `von` out and inserts it at `nach` of the shortened list, so that it ends
// at index `nach` (A, B, C from 0 to 2 gives B, C, A). Either index outside the list changes
// nothing: the shortened list plus the returning element has the same valid indices as before.
template <typename T>
void Verschieben(std::vector<T>& liste, std::int32_t von, std::int32_t nach) {
  if (!GueltigerIndex(liste, von) || !GueltigerIndex(liste, nach)) return;
  T element = std::move(liste[static_cast<std::size_t>(von)]);
  liste.erase(liste.begin() + von);
  liste.insert(liste.begin() + nach, std::move(element));
}

}  // namespace ziru::Listenoperationen
