#pragma once
#include <stdexcept>

namespace game::data {

// What the data library raises when a text cannot be converted or a read cannot be answered.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace game::data
