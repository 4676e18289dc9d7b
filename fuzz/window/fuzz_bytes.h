// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzzer's input read as a script of a user's steps: each byte chooses, and a text is a length
// and then its characters, mostly the ones a user of the calculator types and pastes.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class FuzzBytes {
  public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool empty() const { return at >= size; }
    // 0 once the input is used up, so every script ends.
    std::uint8_t next() { return at < size ? data[at++] : 0; }
    int below(int bound) { return next() % bound; }

    // Up to 25 characters: past the fields' 20, so that a paste can be too long.
    QString text();

  private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};
