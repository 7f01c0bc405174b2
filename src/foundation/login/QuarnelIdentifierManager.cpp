#include "foundation/login/QuarnelIdentifierManager.h"

#include "engine/data/Text.h"
#include "foundation/login/QuarnelIdentifierPlugin.h"

namespace Orvell::NativeInterfaces {
namespace {

using enum QuarnelIdentifierFetchErrorInfo::ErrorCodeTypes;

QuarnelIdentifierFetchErrorInfo::ErrorCodeTypes ErrorCodeOf(std::string_view text)
{
    for (const auto code :
         {NetworkConnectionError, InvalidResponseError, SaveLocalError, LoadLocalError}) {
        if (ParseInt(text) == static_cast<int>(code)) {
            return code;
        }
    }
    return UnKnownError;
}

} // namespace

void QuarnelIdentifierManager::FetchUUID(const Ref<IdentifierListener>& target)
{
    if (HasUUID()) {
        if (target) {
            target->OnSuccessFetchUUID();
        }
    } else if (!isFetching) {
        callbackTarget = target;
        isFetching = true;
        Start(QuarnelIdentifierPlugin::FetchUUID(this));
    }
}

void QuarnelIdentifierManager::OnSuccessFetchUUID(std::string_view text)
{
    const auto parts = Split(text, ",");
    if (parts.size() < 2 || parts[0].empty()) {
        Fail({InvalidResponseError, ""});
        return;
    }
    isFetching = false;
    uuid = parts[0];
    ttid = parts[1];
    if (callbackTarget) {
        callbackTarget->OnSuccessFetchUUID();
    }
}

void QuarnelIdentifierManager::OnFailFetchUUID(std::string_view text)
{
    const auto [code, message] = SplitOnce(text, ",");
    Fail({ErrorCodeOf(code), message});
}

void QuarnelIdentifierManager::Fail(const QuarnelIdentifierFetchErrorInfo& info)
{
    isFetching = false;
    if (callbackTarget) {
        callbackTarget->OnFailFetchUUID(info);
    }
}

} // namespace Orvell::NativeInterfaces
