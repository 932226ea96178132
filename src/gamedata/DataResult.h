#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace glyphwick {

// What a reader of game data returns: the value, or why there is none (for the user, without
// the file's name, which the caller knows and puts in front).
template <typename T>
class DataResult {
  public:
    DataResult(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static DataResult Failure(QString error) {
        DataResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool Ok() const { return value_.has_value(); }
    const QString& Error() const { return error_; }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    T Take() { return std::move(*value_); }

  private:
    DataResult() = default;

    std::optional<T> value_;
    QString error_;
};

}  // namespace glyphwick
