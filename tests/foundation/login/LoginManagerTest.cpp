/*
 * Drives the login from fetching a device identity to holding a session, against scripted servers.
 * Requests made through LoginManager wait for QuarnelIdentifierManager to fetch a ticket and then
 * a uuid, or to read the saved identity file, and then either run or hear an error. Both the
 * requests' factories and the error handler write into one list, so its order shows what was let
 * go and when. Later tests compare the enciphered bodies byte for byte and open them again with
 * the shared key.
 */
#include "foundation/login/LoginManager.h"

#include "engine/data/Files.h"
#include "engine/data/MessagePack.h"
#include "engine/data/StoredSettings.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/login/LoginConfig.h"
#include "foundation/login/QuarnelEncryptUtil.h"
#include "foundation/login/QuarnelIdConfig.h"
#include "foundation/net/APIClient.h"
#include "foundation/net/APIConfig.h"
#include "foundation/net/EncodingUtility.h"
#include "support/SceneTest.h"

#include <filesystem>

namespace {

using namespace Orvell::Http;
using namespace Orvell::Login;
using namespace Orvell::NativeInterfaces;
using Texts = std::vector<std::string>;
namespace Crypto = Util::EncodingUtility::Crypto;

// Answers sealed with this key are expected to be understood, and sent bodies to open with it, so
// it has to equal the key that the login configuration set in the fixture works with.
constexpr char kKey[] = "0123456789abcdef";
constexpr char kUuid[] = "11111111-2222-3333-4444-555555555555";

class LoginManagerTest : public SceneTest {
protected:
    LoginManagerTest()
    {
        // The three configurations must be in place before a test makes its first request. The two
        // standing answers then let an identity fetch succeed unless a test scripts a failure with
        // Once.
        APIConfigManager::SetConfig(std::make_shared<Lumbra::LumbraAPIConfig>());
        LoginConfigManager::SetConfig(std::make_shared<LoginDefaultConfig>());
        QuarnelIdentifierConfigManager::SetConfig(std::make_shared<Lumbra::QuarnelIdConfig>());
        http.On("init").Reply(R"({"ticket":"t"})");
        http.On("uuid").Reply(JsonObject{{"uuid", kUuid}, {"ttid", "tt"}});
    }

    // Builds an answer as the login servers give it: the payload goes under "payload", is packed
    // as MessagePack and then enciphered. The login test takes a sent body apart in the reverse
    // order.
    static std::string Sealed(const JsonValue& payload)
    {
        return Crypto::Encrypt(kKey, MessagePack::Pack(JsonObject{{"payload", payload}}));
    }

    /// Notes the code, and after a slash the identity plug-in's.
    LoginErrorHandler NoteError()
    {
        return [this](const LoginConnectionError& error) {
            // "200/100" is login code 200 caused by identity code 100; "100/0" is a login error
            // that carries no identity error.
            const auto& info = error.UuidFetchErrorInfo;
            heard.push_back(fmt::format("{}/{}", static_cast<int>(error.ErrorCode),
                                        info ? static_cast<int>(info->ErrorCode) : 0));
        };
    }

    void Request(const std::string& name)
    {
        LoginManager::Instance().RequestLoginRegister(
            [this, name] {
                // The name is noted when the factory runs, not when the request is made, so a
                // request that is still held leaves no trace in the list.
                heard.push_back(name);
                return Ref(APIRequest::Create(name, "http://game.test/" + name));
            },
            NoteError());
    }

    const std::string identityFile = dataFolder.Path() + "/ORVELL_IDMANAGER.json";
    Texts heard;
};

TEST_F(LoginManagerTest, HoldsRequestsUntilTheIdentityIsKnown)
{
    // The uuid must be fetched from the host that the lookup gave, so the domains are replaced
    // before the first request starts the fetch.
    Lumbra::GlobalDefine::OverwriteDomain("game.test", "relay.test", "looked-up.test");
    Request("first");
    Request("second");
    EXPECT_TRUE(heard.empty());
    RunFor(1s);
    // The identity is known by now, so this one must run inside the call: no frame passes before
    // the list is compared.
    Request("third");

    EXPECT_EQ(heard, (Texts{"first", "second", "third"}));
    EXPECT_EQ(http.Count("init"), 1);
    EXPECT_EQ(http.Last("uuid").url, "http://looked-up.test/uuid");
    EXPECT_EQ(http.Last("uuid").body, "app_id=18&ticket=t");
    EXPECT_EQ(http.Count("second"), 1);
    for (const auto& request : http.Requests()) {
        EXPECT_FALSE(request.mayResend) << request.url;
    }
    using std::filesystem::perms;
    // The saved identity may be read and written by its owner alone.
    EXPECT_EQ(std::filesystem::status(identityFile).permissions(),
              perms::owner_read | perms::owner_write);

    // A manager that knows nothing, as in the next run, needs no server.
    QuarnelIdentifierManager::Instance().Remove();
    // The new manager has to find the uuid in the file that the first fetch saved; the count of
    // "init" staying at 1 proves that no server was asked.
    QuarnelIdentifierManager::Instance().FetchUUID();
    Step(2);
    EXPECT_EQ(QuarnelIdentifierManager::Instance().GetUUID(), kUuid);
    EXPECT_EQ(http.Count("init"), 1);
}

TEST_F(LoginManagerTest, AlwaysHearsWhyThereIsNoIdentityAndCanTryAgain)
{
    // Makes two requests per try, because each waiting caller must hear the outcome, not just the
    // one that started the fetch. Clearing the list first keeps the tries apart.
    const auto outcome = [this] {
        heard.clear();
        Request("a");
        Request("b");
        RunFor(16s);
        return Join(heard, " ");
    };
    http.Once("init").Fail();
    EXPECT_EQ(outcome(), "200/100 200/100");
    // An answer due after 60 s never comes within the 16 s of a try, so the fetch has to give up
    // by itself and reports the same code as a failed connection.
    http.Once("uuid").After(60s);
    EXPECT_EQ(outcome(), "200/100 200/100");
    http.Once("uuid").Reply("<html>");
    EXPECT_EQ(outcome(), "200/101 200/101");

    // A directory where the file belongs makes the saved identity unusable. It has to go again
    // before the next case can write a file there.
    std::filesystem::create_directory(identityFile);
    EXPECT_EQ(outcome(), "200/200 200/200");
    std::filesystem::remove(identityFile);

    // The cut file costs one try: it is reported with code 201 and moved aside as ".damaged", so
    // the try after it fetches a new identity and both requests run.
    ASSERT_TRUE(Files::Write(identityFile, "{\"uuid\":\"cut"));
    EXPECT_EQ(outcome(), "200/201 200/201");
    EXPECT_TRUE(Files::Exists(identityFile + ".damaged"));
    EXPECT_EQ(outcome(), "a b");
    EXPECT_TRUE(TakeError("device identity"));
}

TEST_F(LoginManagerTest, SurvivesMalformedPlugInAnswersAndAFactoryThatThrows)
{
    // The plug-in's answers are handed in directly and no frame is stepped, so the list holds only
    // what those calls cause. Each bad answer ends the request waiting at that time: no comma
    // gives 101, the failure "300" gives 999.
    Request("a");
    QuarnelIdentifierManager::Instance().OnSuccessFetchUUID("no comma");
    Request("b");
    QuarnelIdentifierManager::Instance().OnFailFetchUUID("300");
    // A factory that throws while the held requests are let go must fail only its own request,
    // with 999/0; "c", which waits behind it, still runs.
    LoginManager::Instance().RequestLoginRegister(
        []() -> Ref<APIRequest> { throw std::runtime_error("unsignable"); }, NoteError());
    Request("c");
    QuarnelIdentifierManager::Instance().OnSuccessFetchUUID("u,t");
    EXPECT_EQ(heard, (Texts{"200/101", "200/999", "999/0", "c"}));
    EXPECT_TRUE(TakeError("unsignable"));
}

TEST_F(LoginManagerTest, MakesAnInstallIdOnce)
{
    Service<StoredSettings>().SetString("Orvell.Login.InstallIdentifier", "");
    const std::string id = LoginManager::GetInstallId();
    // A UUID in text form has 36 characters: 32 hex digits and four hyphens. Later calls must
    // return the stored one instead of making another.
    EXPECT_EQ(id.size(), 36U);
    EXPECT_EQ(Service<StoredSettings>().GetString("Orvell.Login.InstallIdentifier"), id);
    EXPECT_EQ(LoginManager::GetInstallId(), id);
}

// The expected bytes are those of the openssl command.
TEST_F(LoginManagerTest, SpeaksBothCiphersExactly)
{
    // The text fills 16 bytes exactly, yet 32 bytes come out, so padding adds a whole block even
    // when none is left open.
    EXPECT_EQ(ToHex(Lumbra::QuarnelEncryptUtil::Encrypt(kKey, "sixteen bytes...")),
              "b4eff3ba6cda28c1572a8dca6f31954b377222e061a924c591cd9c27ea163ed4");

    http.On("status").Reply(Sealed(JsonObject{{"loginStatus", 300}}));
    LoginManager::Instance().RequestUserStatus(
        "http://game.test/status", [](const UserStatusResponse&) {}, NoteError());
    RunFor(1s);
    // Key, uuid and install-independent input are fixed here, so the ciphertext can be compared
    // whole; a field added to the envelope or moved within it changes these bytes.
    EXPECT_EQ(ToHex(http.Last("status").body.value()),
              "0b9b15da4b44a0f5151dcfc4c01f35d54c5c18c1e56c7608c0416251c94ad656"
              "cb2003e0e6291386af3a5a32fe50f3bd220c26feed1ff2921a94feeb3ea9a705"
              "7ec67293c113dce65099b7ddabbdda092f94cc27c291ab0f12226d89b5ef1295");
    // The status 300 in the sealed answer is what marks the user as banned.
    EXPECT_TRUE(LoginManager::Instance().IsBannedUser());
}

TEST_F(LoginManagerTest, LogsInWithTheDefaultRecordOrSaysWhyNot)
{
    // The two answers are used up in turn. The first attempt fails and must leave no session
    // behind, which the check at the start of the second pass confirms.
    http.Once("login").Reply("<html>not an envelope</html>");
    http.Once("login").Reply(Sealed(JsonObject{{"succeeded", true}, {"sessionId", "abc"}}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(LoginManager::HasSessionId());
        LoginManager::Instance().RequestLoginRegister(
            "http://game.test/login",
            [this](const LoginResponse&) { heard.push_back(LoginManager::GetSessionId()); },
            NoteError());
        RunFor(1s);
    }
    EXPECT_EQ(heard, (Texts{"100/0", "abc"}));
    EXPECT_TRUE(TakeError("deciphered"));

    const auto sent = MessagePack::Unpack(Crypto::Decrypt(kKey, http.Last("login").body.value()));
    // The uuid is enciphered twice: by itself, then as Base64 text inside the envelope, which is
    // enciphered as a whole.
    EXPECT_EQ(Crypto::Decrypt(
                  kKey, *FromBase64(sent->AsObject().GetObject("payload").GetString("socialId"))),
              kUuid);
}

TEST_F(LoginManagerTest, CannotBuildAnEnvelopeBeforeTheIdentityIsKnown)
{
    // Creating the connection directly skips the wait for the identity. The error handler must
    // then be called during the creation, and the request is left without a body.
    const APIRequest& request = QuarnMsgPackDataAPI::CreateConnection(
        "http://game.test/hosts", {},
        [this](const OrvellHttpException& error) { heard.emplace_back(error.what()); },
        std::make_shared<QuarnMsgPackProtocolDefatult>());
    EXPECT_EQ(heard, Texts{"unfetched uuid."});
    EXPECT_FALSE(request.postData);
    EXPECT_TRUE(TakeError("unfetched uuid."));
}

} // namespace
