// Sets the base for one test and puts the previous one back, so tests cannot leak a base.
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
