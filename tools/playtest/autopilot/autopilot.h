#pragma once

namespace cc::playtest {

class Driver;

enum class Manner { Off, Avoid, Crash, Win };

// From the next frame on, drives with the on-screen controls alone.
void engage(Driver& driver, Manner manner);

}  // namespace cc::playtest
