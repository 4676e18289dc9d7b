// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the base for one scope and puts the previous one back however the scope is left, so that
// nothing that borrows the base for a while can leak it.
#pragma once

#include "counting.h"

class BaseGuard {
  public:
    explicit BaseGuard(int base) : previous_(stellenwert) { stellenwert = base; }
    ~BaseGuard() { stellenwert = previous_; }
    BaseGuard(const BaseGuard&) = delete;
    BaseGuard& operator=(const BaseGuard&) = delete;

  private:
    int previous_;
};
