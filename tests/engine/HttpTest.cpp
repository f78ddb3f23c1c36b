/*
 * Sends requests through the engine's client to a server that runs in a thread of the test. The
 * echo answers with the method followed by the body, so the reply shows what arrived. One test
 * covers plain requests and the frame in which they complete, the other a certificate signed by
 * itself.
 */
#include "engine/http/HttpClient.h"
#include "support/engine/EngineTest.h"

#include <httplib.h>
#include <openssl/x509.h>

namespace {

using namespace engine;

class Http : public support::EngineTest {
protected:
    /// Sends one request to an echo on loopback.
    static HttpResponse ask(httplib::Server& server, const std::string& scheme,
                            const std::optional<std::string>& body) {
        // Writing to a connection that the other end has closed would otherwise kill the whole
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        const auto echo = [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.method + in.body, "text/plain");
        };
        server.Get("/", echo).Post("/", echo);
        // Binding before the thread starts makes the port known for the address.
        const std::string url = scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        const std::jthread serving([&] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();

        std::optional<HttpResponse> response;
        director().http().send({url, body}, [&](const HttpResponse& answer) { response = answer; });
        director().http().waitForAll();
        // The request is finished, but its callback has to wait for the next frame, which step()
        // runs.
        EXPECT_FALSE(response);
        step();
        // Must come before the return, where the thread is joined: listening ends only when the
        // server is stopped.
        server.stop();
        return response.value();
    }
};

TEST_F(Http, GetsAndPostsAndCompletesOnlyInAFrame) {
    httplib::Server first, second;
    EXPECT_EQ(ask(first, "http", std::nullopt).body, "GET");
    const HttpResponse posted = ask(second, "http", "a=1");
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "POSTa=1");
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, so no known authority stands behind the certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so the dates give no cause for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, as the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    // A status of 0 means that no HTTP answer was accepted.
    EXPECT_EQ(ask(server, "https", std::nullopt).status, 0);
}

} // namespace
