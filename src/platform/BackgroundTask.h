#pragma once
// Work started beside the caller, its result taken with get(): on a thread of its own where the
// build has threads; in a browser build without them, run at that get() instead.
#include <future>
#include <utility>

template <class Work>
auto StartInBackground(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}
