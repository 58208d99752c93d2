#pragma once

#include <map>
#include <string>

/// Stands in for the video-ad SDK. It never loads a video; it only keeps the delegates, to which a test
/// can deliver the SDK's callbacks.
namespace Adfurikun {

class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;
    virtual void prepareSuccess(const char* appId) = 0;
    virtual void startPlaying(const char* appId, const char* network) = 0;
    virtual void finishedPlaying(const char* appId) = 0;
    virtual void failedPlaying(const char* appId) = 0;
    virtual void adClose(const char* appId) = 0;
};

class ADFMovieNativeDelegate {
public:
    virtual ~ADFMovieNativeDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const char* appId) = 0;
    virtual void onNativeMovieAdViewLoadError(const char* appId) = 0;
};

struct ADFMovieReward {
    static inline std::map<std::string, ADFMovieRewardDelegate*> delegates;

    static void initializeWithAppID(const char* appId) { delegates.try_emplace(appId); }
    static void setDelegate(const char* appId, ADFMovieRewardDelegate* delegate) {
        delegates[appId] = delegate;
    }
};

}  // namespace Adfurikun
