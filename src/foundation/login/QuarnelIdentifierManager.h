#pragma once

#include "foundation/platform/SingletonComponent.h"

namespace Orvell::NativeInterfaces {

/// Why the device identity could not be had.
struct QuarnelIdentifierFetchErrorInfo {
    enum class ErrorCodeTypes {
        NetworkConnectionError = 100,
        InvalidResponseError = 101,
        SaveLocalError = 200,
        LoadLocalError = 201,
        UnKnownError = 999,
    };

    ErrorCodeTypes ErrorCode = ErrorCodeTypes::UnKnownError;
    std::string ErrorMessage;
};

/// Hears how a fetch of the device identity ended.
class IdentifierListener {
public:
    virtual ~IdentifierListener() = default;

    virtual void OnSuccessFetchUUID() = 0;
    virtual void OnFailFetchUUID(const QuarnelIdentifierFetchErrorInfo& info) = 0;
};

/// Asks the identity plug-in once a launch for the two ids by which the servers know this device.
class QuarnelIdentifierManager : public Common::SingletonComponent<QuarnelIdentifierManager> {
public:
    /// Tells the target at once if the ids are held, else when the fetch ends. While a fetch runs,
    /// further calls are ignored and their targets hear nothing.
    void FetchUUID(const Ref<IdentifierListener>& target = {});

    bool HasUUID() const { return !uuid.empty(); }
    /// Both are empty until fetched.
    const std::string& GetUUID() const { return uuid; }
    const std::string& GetTTID() const { return ttid; }

    /// The plug-in's answer "uuid,ttid".
    void OnSuccessFetchUUID(std::string_view text);
    /// The plug-in's answer "code,message".
    void OnFailFetchUUID(std::string_view text);

private:
    void Fail(const QuarnelIdentifierFetchErrorInfo& info);

    std::string uuid;
    std::string ttid;
    bool isFetching = false;
    Ref<IdentifierListener> callbackTarget;
};

} // namespace Orvell::NativeInterfaces
