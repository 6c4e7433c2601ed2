/*
 * Plays out adverts and consent locally: a load is judged at once but answered later through the
 * dispatcher, and a full-screen advert runs on one reused overlay that counts its own seconds.
 * Consent starts Unknown, so before a load can fill, Initialize and UpdateConsentInfo must both
 * have answered, and the form too if it is required. Advert objects come out of a filled load and
 * pass their callbacks to the overlay through MobileAds. The overlay and the banner strip exist
 * once per service and are shared by its adverts and views.
 */
#include "platform/AdsService.h"

#include <algorithm>
#include <random>

#include "engine/Canvas.h"
#include "engine/DataRecord.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/OverlayKit.h"

namespace platform::ads {
namespace {
constexpr float kLongestWaitForClose = 5;  // a child can always leave an advert after 5 s
constexpr const char* kConsentFile = "ads-consent.json";

struct ConsentRecord {
  bool answered = false;
  template <class V>
  void Fields(V& v) {
    v("answered", answered);
  }
};

// The generator is static, so it is seeded once and its sequence goes on from load to load. The
// comparison is strict: a chance of 0 never passes, and 0.25 passes about one time in four.
bool Draw(float chance) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<float>(0, 1)(generator) < chance;
}
}  // namespace

// The full-screen advert: our own art over the whole screen, an "Ad" mark, and a close button
// that appears after a few seconds and does nothing but close.
class FullScreenOverlay : public engine::Component {
 public:
  void Build(const std::vector<std::string>& art) {
    engine::SceneObject& root = Object();
    for (std::size_t i = 0; i < art.size(); ++i) {
      engine::Image* picture = AddPicture(root, "Art" + std::to_string(i), art[i], {0, 0}, {880, 880});
      picture->raycastTarget = false;
      _pictures.push_back(picture);
    }
    Pin(AddPicture(root, "AdMark", "sprites/ui/icon_video", {110, -100}, {120, 120}), {0, 1})->raycastTarget = false;
    Pin(AddCaption(root, "AdText", "Ad", {250, -100}, {160, 100}, 56, engine::Color::White()), {0, 1});
    _close =
        Pin(AddPictureButton(root, "Close", "sprites/ui/icon_close", {-130, -120}, {180, 180}, [this] { Close(); }),
            {1, 1});
  }

  // The one overlay serves each showing, so what the last one left (time, reward flag, close
  // button, callbacks) is set anew here before the root becomes active.
  void Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed, float closeAfter,
            float rewardAfter, const std::string& outcome) {
    _rewarded = rewarded;
    _onReward = std::move(onReward);
    _onClosed = std::move(onClosed);
    _closeAfter = std::min(closeAfter, kLongestWaitForClose);
    _rewardAfter = rewardAfter;
    _outcome = outcome;
    _elapsed = 0;
    _rewardGiven = false;
    // Successive showings take turns: with two pictures they show 0, 1, 0, 1. Without art the loop
    // body never runs, so the remainder by a size of zero is not evaluated.
    for (std::size_t i = 0; i < _pictures.size(); ++i)
      _pictures[i]->Object().SetActive(i == _shownCount % _pictures.size());
    ++_shownCount;
    _close->Object().SetActive(false);
    Object().SetActive(true);
  }

  bool IsOpen() const { return Object().ActiveSelf(); }

  // Counts unscaled time, so the advert moves on even when game time is slowed or stopped. The
  // order of the steps matters: the reward is checked before any closing.
  void Update(float) override {
    _elapsed += GetWorld().GetTime().unscaledDeltaTime;
    if (_rewarded && !_rewardGiven && _elapsed >= _rewardAfter) {
      _rewardGiven = true;
      if (_onReward) _onReward();
      if (_outcome == "rewardThenClose") return Close();
    }
    // Half the reward time comes before the reward: with 5 s the advert closes at about 2.5 s, and
    // a rewarded one normally pays nothing.
    if (_outcome == "closeEarly" && _elapsed >= _rewardAfter * 0.5f) return Close();
    if (_elapsed >= _closeAfter) _close->Object().SetActive(true);
  }

 private:
  // Hides the overlay and empties the stored callbacks before it calls onClosed, so that handler
  // finds IsOpen false and can show the next advert at once; clearing afterwards would wipe the
  // callbacks of that new showing.
  void Close() {
    if (!IsOpen()) return;
    Object().SetActive(false);
    _onReward = nullptr;
    if (auto onClosed = std::exchange(_onClosed, nullptr)) onClosed();
  }

  std::vector<engine::Image*> _pictures;
  engine::Image* _close = nullptr;
  std::function<void()> _onReward;
  std::function<void()> _onClosed;
  std::string _outcome;
  float _closeAfter = 0, _rewardAfter = 0, _elapsed = 0;
  std::size_t _shownCount = 0;
  bool _rewarded = false, _rewardGiven = false;
};

MobileAds::MobileAds(engine::SceneObject& host, AdsSettings settings)
    : _host(host), _settings(std::move(settings)), _dispatcher(host.GetWorld()) {
  engine::SceneObject* root =
      MakeOverlayRoot(host.GetWorld(), "AdOverlay", kOverlayOrder, engine::Color::Hex(0x7FD3F7));
  root->SetParent(&host);
  _overlay = root->AddComponent<FullScreenOverlay>();
  _overlay->Build(_settings.art);

  _banner = host.AddChild("AdBanner");
  // One below the full-screen overlay (4999 against 5000), so an advert covers the banner.
  _banner->AddComponent<engine::Canvas>()->sortingOrder = kOverlayOrder - 1;
  auto* strip = AddPicture(*_banner, "Strip", "", {0, -490}, {1000, 100});
  strip->color = engine::Color::Hex(0xFFF4D6);
  AddPicture(*_banner, "Art", _settings.art.empty() ? "" : _settings.art.front(), {-440, -490}, {90, 90});
  AddCaption(*_banner, "AdText", "Ad", {420, -490}, {120, 80}, 44, engine::Color::Hex(0x5B3A29));
  _banner->SetActive(false);
}

MobileAds::~MobileAds() = default;

void MobileAds::Initialize(std::function<void()> onDone) {
  _dispatcher.Post([this, onDone = std::move(onDone)] {
    _initialized = true;
    if (onDone) onDone();
  });
}

void MobileAds::UpdateConsentInfo(std::function<void(std::optional<AdError>)> onDone) {
  _dispatcher.Post([this, onDone = std::move(onDone)] {
    auto stored = engine::LoadDataRecord<ConsentRecord>(_host.GetWorld().PersistentDataPath() / kConsentFile);
    _consentHeld = stored.held;
    bool answered = stored.record.value_or(ConsentRecord{}).answered;
    if (!_settings.consentRequired)
      _consent = ConsentStatus::NotRequired;
    else
      _consent = answered ? ConsentStatus::Obtained : ConsentStatus::Required;
    if (onDone) onDone(std::nullopt);
  });
}

// Only the status Required brings up the form. Unknown counts as nothing to ask, so a call made
// before UpdateConsentInfo has answered is dismissed without a form, and adverts stay refused.
void MobileAds::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> onDismissed) {
  if (_consent != ConsentStatus::Required) {
    _dispatcher.Post([onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(std::nullopt);
    });
    return;
  }
  // The form is for the grown-up who set the game up: one tap on the tick answers it.
  engine::SceneObject* form =
      MakeOverlayRoot(_host.GetWorld(), "ConsentForm", kOverlayOrder + 10, engine::Color::Hex(0x000000B0, true));
  form->SetParent(&_host);
  engine::Image* panel = AddPicture(*form, "Panel", "sprites/ui/panel_wide", {0, 0}, {1200, 640});
  AddCaption(panel->Object(), "Title", "Adverts", {0, 200}, {1000, 100}, 64, engine::Color::Hex(0x5B3A29));
  AddCaption(panel->Object(), "Text", "This game shows adverts made for children.<br>They are never personalised.",
             {0, 40}, {1100, 180}, 40, engine::Color::Hex(0x5B3A29));
  engine::Image* agree = AddPictureButton(panel->Object(), "Agree", "sprites/ui/button_round_green", {0, -190},
                                          {200, 200}, [this, form, onDismissed = std::move(onDismissed)] {
                                            // The status changes before onDismissed runs, so the
                                            // handler can already load adverts.
                                            _consent = ConsentStatus::Obtained;
                                            SaveConsent();
                                            form->Destroy();
                                            if (onDismissed) onDismissed(std::nullopt);
                                          });
  AddPicture(agree->Object(), "Tick", "sprites/ui/icon_check", {0, 0}, {120, 120})->raycastTarget = false;
  form->SetActive(true);
}

void MobileAds::SaveConsent() {
  // The answer still counts for this run when nothing is written; the form may then come back at
  // the next start.
  if (!_consentHeld)
    engine::WriteFileAtomic(_host.GetWorld().PersistentDataPath() / kConsentFile, engine::ToJson(ConsentRecord{true}));
}

// A refused request is recorded and counted like any other, and its answer takes the same
// loadSeconds as a fill.
void MobileAds::Load(const std::string& unitId, const AdRequest& request, std::function<void()> onFilled,
                     std::function<void(std::optional<AdError>)> onUnfilled) {
  _lastRequest = request;
  ++_loadCount;
  std::optional<AdError> refusal;
  if (!_initialized)
    refusal = AdError{"The advertising service is not initialised."};
  else if (!CanRequestAds())
    refusal = AdError{"Consent has not been answered."};
  else if (unitId.empty())
    refusal = AdError{"No unit id."};
  else if (!request.tagForChildDirectedTreatment || !request.nonPersonalizedAds)
    refusal = AdError{"Requests from this app must be child-directed and non-personalised."};
  // Drawn now, while only the answer waits; a refused request draws nothing.
  bool fills = !refusal && Draw(_settings.fillRate);
  // This also sets an error when the load fills, which goes unseen since the lambda looks at fills
  // first. With unfilledSilently the error stays empty and onUnfilled gets none.
  if (!refusal && !_settings.unfilledSilently) refusal = AdError{"No fill."};
  _dispatcher.Post(
      [fills, refusal, onFilled = std::move(onFilled), onUnfilled = std::move(onUnfilled)] {
        if (fills) return onFilled();
        onUnfilled(refusal);
      },
      _settings.loadSeconds);
}

// Failures are posted, so onFailed does not run inside this call. A second advert is turned away
// while one is open, since the overlay holds callbacks for a single showing.
void MobileAds::ShowFullScreen(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed,
                               std::function<void(AdError)> onFailed) {
  if (_settings.showOutcome == "fail" || _overlay->IsOpen()) {
    _dispatcher.Post([onFailed = std::move(onFailed)] { onFailed(AdError{"The advert could not be shown."}); });
    return;
  }
  _overlay->Open(rewarded, std::move(onReward), std::move(onClosed), _settings.closeAfterSeconds,
                 _settings.rewardAfterSeconds, _settings.showOutcome);
}

bool MobileAds::IsShowingFullScreen() const { return _overlay->IsOpen(); }

void MobileAds::SetBannerVisible(bool visible) { _banner->SetActive(visible); }

// --- banner ------------------------------------------------------------------------------------

BannerView::BannerView(MobileAds& service, std::string unitId, Position /*position*/)
    : _service(service), _unitId(std::move(unitId)) {}

void BannerView::LoadAd(const AdRequest& request) {
  // The answer can come after the view is gone, so the lambdas look at this token before they
  // touch a member.
  std::weak_ptr<bool> alive = _alive;
  _service.Load(
      _unitId, request,
      [this, alive] {
        if (alive.expired()) return;
        _loaded = true;
        if (OnBannerAdLoaded) OnBannerAdLoaded();
      },
      [this, alive](std::optional<AdError> error) {
        // A banner turns a silent miss into an error, unlike the full-screen adverts, which pass
        // the empty error on.
        if (!alive.expired() && OnBannerAdLoadFailed) OnBannerAdLoadFailed(error.value_or(AdError{"No fill."}));
      });
}

// A call before the load has filled does nothing and is not remembered; it has to be made again
// once OnBannerAdLoaded has run.
void BannerView::Show() {
  if (_loaded) _service.SetBannerVisible(true);
}
void BannerView::Hide() { _service.SetBannerVisible(false); }
void BannerView::Destroy() {
  Hide();
  // From here on answers still under way are dropped, and so are those of later LoadAd calls, as
  // the token is not made again.
  _alive.reset();
  _loaded = false;
}

// --- full-screen adverts -----------------------------------------------------------------------

void FullScreenAd::Present(std::function<void()> onReward) {
  // The advert may be dropped by its owner while it shows; then nobody is told.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  auto fail = [weak](AdError error) {
    if (auto self = weak.lock(); self && self->OnAdFullScreenContentFailed)
      self->OnAdFullScreenContentFailed(std::move(error));
  };
  if (!CanShowAd()) {
    _service.Dispatcher().Post([fail] { fail(AdError{"This advert was shown already."}); });
    return;
  }
  _used = true;
  // onReward goes to the overlay unguarded: a reward earned is paid even when the owner has
  // dropped the advert, while closing and failing go through the weak pointer.
  _service.ShowFullScreen(
      _rewarded, std::move(onReward),
      [weak] {
        if (auto self = weak.lock(); self && self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
      },
      fail);
}

void InterstitialAd::Load(MobileAds& service, const std::string& unitId, const AdRequest& request,
                          LoadCallback onLoaded) {
  // std::make_shared cannot reach the private constructor, hence the plain new. The callback
  // receives the sole owner: unless it keeps the pointer, the advert is gone when it returns.
  service.Load(
      unitId, request,
      [&service, onLoaded] { onLoaded(std::shared_ptr<InterstitialAd>(new InterstitialAd(service)), {}); },
      [onLoaded](std::optional<AdError> error) { onLoaded(nullptr, std::move(error)); });
}

void RewardedAd::Load(MobileAds& service, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) {
  service.Load(
      unitId, request, [&service, onLoaded] { onLoaded(std::shared_ptr<RewardedAd>(new RewardedAd(service)), {}); },
      [onLoaded](std::optional<AdError> error) { onLoaded(nullptr, std::move(error)); });
}

void RewardedAd::Show(std::function<void(Reward)> onReward) {
  Present([onReward = std::move(onReward)] {
    if (onReward) onReward(Reward{"coins", 25});
  });
}

}  // namespace platform::ads
