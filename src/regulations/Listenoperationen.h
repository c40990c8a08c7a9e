// Listenoperationen: the index operations that every list holder of the records shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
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

// The shared element at index i; nullptr outside 0 to Max.
template <typename T>
std::shared_ptr<T> GeteiltZeigen(const std::vector<std::shared_ptr<T>>& liste, std::int32_t i) {
  return GueltigerIndex(liste, i) ? liste[static_cast<std::size_t>(i)] : nullptr;
}

// The holder (the unique_ptr or shared_ptr in the list) of the first element for which `passt`
// holds; nullptr when there is none.
template <typename Zeiger, typename Bedingung>
const Zeiger* Fundstelle(const std::vector<Zeiger>& liste, Bedingung passt) {
  for (const auto& halter : liste) {
    if (passt(*halter)) return &halter;
  }
  return nullptr;
}

// The first element for which `passt` holds; nullptr when there is none.
template <typename Zeiger, typename Bedingung>
auto Erstes(const std::vector<Zeiger>& liste, Bedingung passt) -> decltype(liste.front().get()) {
  const Zeiger* halter = Fundstelle(liste, passt);
  return halter ? halter->get() : nullptr;
}

// The first element whose ID is id; nullptr when there is none.
template <typename Zeiger>
auto MitID(const std::vector<Zeiger>& liste, std::int32_t id) -> decltype(liste.front().get()) {
  return Erstes(liste, [id](const auto& element) { return element.ID == id; });
}

// The same for a list of shared elements: the element itself, shared with the list.
template <typename T>
std::shared_ptr<T> GeteiltMitID(const std::vector<std::shared_ptr<T>>& liste, std::int32_t id) {
  const auto* halter = Fundstelle(liste, [id](const T& element) { return element.ID == id; });
  return halter ? *halter : nullptr;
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
