#pragma once
// Exchanging the data of two swappable objects.
namespace Zelmo::Generic {

template <class T>
class ISwappable {
 public:
  virtual ~ISwappable() = default;
  virtual T SwapData() const = 0;
  virtual void SetSwapData(T data) = 0;
};

template <class T>
class CSwapper {
 public:
  // Exchanges a's and b's data; nothing when they are the same object.
  void SetSwap(ISwappable<T>& a, ISwappable<T>& b) const {
    if (&a == &b) return;
    T first = a.SwapData();
    a.SetSwapData(b.SwapData());
    b.SetSwapData(std::move(first));
  }
};

}  // namespace Zelmo::Generic
