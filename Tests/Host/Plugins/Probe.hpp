#pragma once

namespace PROBE {

/// A singleton of which each plug-in has its own.
struct CountersC {
    static CountersC& Instance();

    int nStarts = 0;
    int nExtensions = 0;
};

enum NumberT { APP_First = 1, APP_Second = 2, APP_Extended = 3, APP_Missing = 4 };

} // namespace PROBE
