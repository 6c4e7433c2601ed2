#pragma once
// Brings customers to the counter and takes them away. Owns a fixed pool of four customers made
// once per level from the template, calls one up at random (or steady) intervals to the first
// free counter place, keeps the present ones in call-up order, sends served and ignored ones
// off-screen and back into the pool, and at the end of a won level sends everyone away. A plain
// object: the game controller creates it, ticks it with Update(dt) while the game runs and
// listens to its events.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/KChBuilderConfig.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomer.h"
#include "core/ListExt.h"
#include "core/ObservableTimer.h"
#include "core/RangeData.h"
#include "engine/Prefab.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"

namespace Kuv::Cook {

template <class TCustomer>
class KuvCookCustomerSpawner {
  static_assert(std::is_base_of_v<KuvCookCustomer, TCustomer>, "spawned customers derive from KuvCookCustomer");

 public:
  struct InitOptions {
    IKuvCookGameController* GameController = nullptr;
    const CharacterBuilding::KChBuilderConfig* CharacterConfig = nullptr;  // outlives the spawner
    engine::Prefab TemplateCustomer;                                       // a tree holding one TCustomer
    engine::SceneObject* ParentCustomer = nullptr;                         // where the copies go
    int MaxSpawn = 3;                                                      // most customers present; picks the places
    Zelmo::RangeData PatienceSpeed;                                        // handed to every customer's Init
    Zelmo::RangeData DelayBetweenSpawn{2, 3};                              // seconds between call-up attempts
    float LeastDelayBetweenCallUps = 0;                                    // seconds between call-ups at the least
    Zelmo::RangeData DurationMovement{1.5f, 2.5f};                         // seconds of a walk out
    Zelmo::RangeData DurationWalkIn{1.5f, 2.5f};                           // seconds of a walk in
    std::function<CharacterBuilding::CharacterModel()> GetCharacterModel;
  };

  static constexpr int kPoolSize = 4;
  // Seconds from the last waiting customer starting to leave to the next call-up attempt, at the
  // latest: the next one walks in while the last still waves, so the counter is not left empty.
  static constexpr float kCallUpAfterLeave = 0.3f;

  std::function<void(TCustomer*)> OnSpawn;    // a called-up customer reached its place
  std::function<void(TCustomer*)> OnAngry;    // a present customer turned angry
  std::function<void(TCustomer*)> OnIgnored;  // a present customer ran out of patience
  std::function<void()> OnFinalized;          // the wrap-up of a won level is over

  // Builds the pool at once.
  explicit KuvCookCustomerSpawner(InitOptions options) : _initOptions(std::move(options)) { BuildPool(); }
  KuvCookCustomerSpawner(const KuvCookCustomerSpawner&) = delete;
  KuvCookCustomerSpawner& operator=(const KuvCookCustomerSpawner&) = delete;

  const std::vector<TCustomer*>& CurCustomers() const { return _curCustomers; }
  IKuvCookGameController* GameController() const { return _initOptions.GameController; }
  // The lowest sorting order of the present customers, and never above 0.
  int MinSortOrder() const {
    return Zelmo::ListExt::Fold(_curCustomers, 0,
                                [](int least, TCustomer* c) { return std::min(least, SortOrderOf(c)); });
  }
  // Whether a customer will soon reach the counter without anybody leaving: one walking in, or a
  // free place with a call-up to come.
  bool IsArrivalComing() const {
    const bool walkingIn = std::any_of(_curCustomers.begin(), _curCustomers.end(), [this](const TCustomer* c) {
      return !c->IsOrdering() && std::find(_leaving.begin(), _leaving.end(), c) == _leaving.end();
    });
    return walkingIn || (_timer && !_pool.empty() && HeldPlaces() < _initOptions.MaxSpawn);
  }
  // The parked customers, first to be called up first.
  const std::deque<TCustomer*>& Pool() const { return _pool; }

  // Calls one customer up now and schedules the next attempt.
  void Start() {
    SpawnCustomer();
    ScheduleSpawn();
  }
  void Update(float dt) {
    _sinceCallUp += dt;
    if (_timer) _timer->UpdateTimer(dt);
  }
  // The customer was served in full: it cheers, walks out behind everybody, is taken back, then
  // onDone; on a won level the wrap-up follows.
  void ServeCustomer(TCustomer* customer, std::function<void()> onDone = {}) {
    Leave(customer);
    // Without onDone (every serve of the game) each callback holds two pointers, which
    // std::function keeps without an allocation.
    if (!onDone) {
      customer->OnServed([this, customer] { WalkOffServed(customer, [this, customer] { Gone(customer, nullptr); }); });
      return;
    }
    customer->OnServed([this, customer, onDone = std::move(onDone)] {
      WalkOffServed(customer, [this, customer, onDone] { Gone(customer, &onDone); });
    });
  }
  // No more call-ups; every present customer leaves the way it was heading, the i-th in i + 1 s;
  // OnFinalized when the last has gone (at once when nobody is present).
  void WrapUp() {
    _timer.reset();
    if (_curCustomers.empty()) {
      Raise(OnFinalized);
      return;
    }
    std::vector<TCustomer*> present = _curCustomers;
    for (std::size_t i = 0; i < present.size(); ++i) {
      TCustomer* customer = present[i];
      const bool last = i + 1 == present.size();
      customer->ClearOrder();
      if (customer->IsMovingOut()) {
        if (last) Raise(OnFinalized);
        continue;
      }
      customer->MoveOutContinue(static_cast<float>(i + 1), [this, last] {
        if (last) Raise(OnFinalized);
      });
    }
  }

  // The counter places by MaxSpawn, in the order they are tried.
  static const std::map<int, std::vector<float>>& Positions() {
    static const std::map<int, std::vector<float>> places{
        {2, {-3, 3}}, {3, {-4, 0, 4}}, {4, {-9, -3, 3, 9}}, {5, {-8, -4, 0, 4, 8}}};
    return places;
  }

 private:
  static constexpr int kInitSortOrder = 100;

  template <class... A>
  static void Raise(const std::function<void(A...)>& event, A... args) {
    if (event) event(args...);
  }
  static int SortOrderOf(const TCustomer* c) { return c->sortingGroup ? c->sortingGroup->sortingOrder : 0; }
  static void SetSortOrder(TCustomer* c, int order) {
    if (c->sortingGroup) c->sortingGroup->sortingOrder = order;
  }

  void BuildPool() {
    const InitOptions& o = _initOptions;
    if (!o.ParentCustomer || !o.GameController || !o.CharacterConfig) return;
    for (int i = 0; i < kPoolSize; ++i) {
      engine::SceneObject* copy = o.ParentCustomer->GetWorld().Instantiate(o.TemplateCustomer, o.ParentCustomer);
      auto* customer = copy ? copy->GetComponentInChildren<TCustomer>(true) : nullptr;
      if (!customer) continue;
      customer->Init(*o.GameController, *o.CharacterConfig,
                     o.GetCharacterModel ? o.GetCharacterModel() : CharacterBuilding::CharacterModel{},
                     o.PatienceSpeed);
      customer->OnIgnored = [this, customer] { OnCustomerIgnored(customer); };
      customer->OnAngry = [this, customer] { Raise(OnAngry, customer); };
      customer->SetPosHideRandom();
      _pool.push_back(customer);
    }
  }

  void ScheduleSpawn() { ScheduleSpawn(_initOptions.DelayBetweenSpawn.GetRand()); }
  void ScheduleSpawn(float delay) {
    _timer.emplace(delay);
    _timer->OnDone = [this] {
      SpawnCustomer();
      ScheduleSpawn();
    };
  }

  // A customer who is leaving (served or out of patience) holds its place until it is out, while
  // others wait. The last one waiting gives its place up at once and the next call comes soon
  // (unless the level is over or was wrapped up), so the counter is never left empty; on a level
  // with a least delay between call-ups not sooner than that, so a quick player waits for the next.
  void Leave(TCustomer* customer) {
    _leaving.push_back(customer);
    if (WaitingCount() > 0) return;
    _freed.push_back(customer);
    if (!_timer || (GameController() && GameController()->IsGameCompleteOrOver())) return;
    const float callUp = std::max(kCallUpAfterLeave, _initOptions.LeastDelayBetweenCallUps - _sinceCallUp);
    if (_timer->Duration() - _timer->Elapsed() > callUp) ScheduleSpawn(callUp);
  }
  bool HasFreedPlace(const TCustomer* customer) const {
    return std::find(_freed.begin(), _freed.end(), customer) != _freed.end();
  }
  int WaitingCount() const { return static_cast<int>(_curCustomers.size() - _leaving.size()); }
  int HeldPlaces() const { return static_cast<int>(_curCustomers.size() - _freed.size()); }

  void SpawnCustomer() {
    if (_pool.empty() || HeldPlaces() >= _initOptions.MaxSpawn) return;
    TCustomer* customer = _pool.front();
    _pool.pop_front();
    _sinceCallUp = 0;
    const float place = PlaceFor(*customer);
    customer->ResetToInit();
    customer->Move(place, _initOptions.DurationWalkIn.GetRand(), [this, customer] {
      if (!GameController() || !GameController()->IsGameCompleteOrOver()) customer->Greet();
      Raise(OnSpawn, customer);
    });
    SetSortOrder(customer, _curCustomers.empty() ? kInitSortOrder : MinSortOrder() - 1);
    _curCustomers.push_back(customer);
  }

  // The first place of the MaxSpawn's list that nobody holds (0 when all are held), kept
  // as the customer's SpawnPos; 0 without a list, SpawnPos untouched.
  float PlaceFor(TCustomer& customer) const {
    auto places = Positions().find(_initOptions.MaxSpawn);
    if (places == Positions().end()) return 0;
    float place = 0;
    for (float x : places->second) {
      bool held = std::any_of(_curCustomers.begin(), _curCustomers.end(),
                              [this, x](TCustomer* c) { return c->SpawnPos == x && !HasFreedPlace(c); });
      if (!held) {
        place = x;
        break;
      }
    }
    customer.SpawnPos = place;
    return place;
  }

  void OnCustomerIgnored(TCustomer* customer) {
    if (customer->IsBeingServed) return;
    Raise(OnIgnored, customer);
    Leave(customer);
    customer->ClearOrder();
    customer->MoveOutRandom(_initOptions.DurationMovement.GetRand(), [this, customer] { Retain(customer); });
  }

  void WalkOffServed(TCustomer* customer, std::function<void()> gone) {
    SetSortOrder(customer, MinSortOrder() - 1);
    customer->MoveOutRandom(_initOptions.DurationMovement.GetRand(), std::move(gone));
  }
  void Gone(TCustomer* customer, const std::function<void()>* onDone) {
    Retain(customer);
    if (onDone && *onDone) (*onDone)();
    if (GameController() && GameController()->IsGameComplete().Value()) WrapUp();
  }

  void Retain(TCustomer* customer) {
    customer->SpawnPos = -1;
    auto it = std::find(_curCustomers.begin(), _curCustomers.end(), customer);
    if (it != _curCustomers.end()) _curCustomers.erase(it);
    for (auto* list : {&_leaving, &_freed}) list->erase(std::remove(list->begin(), list->end(), customer), list->end());
    _pool.push_back(customer);
  }

  std::vector<TCustomer*> _curCustomers;
  std::vector<TCustomer*> _leaving;  // present, served or ignored, until taken back
  std::vector<TCustomer*> _freed;    // those of them who gave their place up (the last one waiting)
  InitOptions _initOptions;
  std::deque<TCustomer*> _pool;
  std::optional<Zelmo::Chrono::ObservableTimer> _timer;
  float _sinceCallUp = 0;  // seconds of Update since the last call-up
};

}  // namespace Kuv::Cook
