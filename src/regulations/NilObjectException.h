// NilObjectException: raised where a rule text names an object that the rule set lacks.
#pragma once

#include <stdexcept>
#include <string>

namespace ziru {

// A subject group, check list, formula or rule-set version that a rule text or a pupil names but
// the regulations do not hold. The engine checks for the object and throws this instead of
// dereferencing nothing; the GUI catches it at its event-handler boundary.
class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& was) : std::runtime_error(was) {}
};

}  // namespace ziru
