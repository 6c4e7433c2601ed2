#pragma once
// The coroutine support types under their C++20 names. The WebAssembly toolchain's C++ library
// still has them only in <experimental/coroutine>, where its compiler also looks for them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
