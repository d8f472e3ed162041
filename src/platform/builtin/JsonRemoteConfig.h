#pragma once

#include "engine/storage/Json.h"
#include "platform/Platform.h"

namespace sl {

/// Tuning values as one flat JSON object: the one at `remoteConfigUrl`, or with no address set, a local one.
class JsonRemoteConfig final : public RemoteConfig, public Object {
public:
    explicit JsonRemoteConfig(Platform& platform, Json localValues = Json::Object())
        : host(platform), local(std::move(localValues)) {}

    void CheckAvailable(Callback<bool> done) override { host.mainThread.Post(std::move(done), true); }
    void SetDefaults(Values values) override { defaults = std::move(values); }
    void Fetch(Callback<FetchResult> done) override;
    void Activate() override { active = fetched; }
    double GetNumber(const std::string& key) const override;
    std::string GetText(const std::string& key) const override;

private:
    FetchResult Receive(const HttpResponse& response);
    template <class T>
    T Default(const std::string& key) const;

    Platform& host;
    Json local, fetched, active;
    Values defaults;
};

}  // namespace sl
