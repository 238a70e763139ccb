#include "online/census_check.h"

#include "online/census_service.h"
#include "online/census_text.h"
#include "online/http_client.h"
#include "online/tls_credentials.h"

#include <QStringDecoder>

namespace {
constexpr int kMaxRedirects = 15;

const QByteArray kUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/110.0.0.0 Safari/537.36 Edg/110.0.1587.57";

CensusOutcome messageOutcome(const QString& message, CensusFocus focus = CensusFocus::None)
{
    CensusOutcome outcome;
    outcome.message = message;
    outcome.focus = focus;
    return outcome;
}

QString declaredCharset(const QString& contentType)
{
    for (const QString& parameter : contentType.split(u';').mid(1)) {
        const QString name = parameter.section(u'=', 0, 0).trimmed();
        if (name.compare(u"charset", Qt::CaseInsensitive) == 0)
            return parameter.section(u'=', 1).trimmed().remove(u'"');
    }
    return QString();
}

// The body in the charset that the reply declares; UTF-8, the encoding of the service's XML,
// when it declares none or one that is not known here.
QString replyText(const HttpReply& reply)
{
    QStringDecoder decoder(declaredCharset(reply.contentType).toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder(reply.body);
}
} // namespace

CensusCheck::CensusCheck(PassPhrasePrompt askPassPhrase, QString certificateFolder)
    : askPassPhrase_(std::move(askPassPhrase)), certificate_(std::move(certificateFolder)),
      serviceAddress_(kCensusServiceAddress), connectTimeout_(HttpClient::kDefaultTimeout),
      runExchange_([](const std::function<void()>& exchange) { exchange(); })
{
}

CensusOutcome CensusCheck::check(const QString& nif, const QString& name)
{
    if (nif.isEmpty())
        return messageOutcome(kCensusMissingNifMessage, CensusFocus::Nif);
    if (name.isEmpty())
        return messageOutcome(kCensusMissingNameMessage, CensusFocus::Name);
    if (!certificate_.FindCertificateFiles())
        return messageOutcome(kCensusMissingCertificatesMessage);
    try {
        // The pass phrase is asked for before the transfer starts: a user who takes a while to
        // type it must not use up the connection's time-out.
        const ClientCredentials credentials = LoadClientCredentials(certificate_, askPassPhrase_);
        return InterpretCensusReply(post(BuildCensusRequest(nif, name), credentials));
    } catch (const std::exception& error) {
        return messageOutcome(QStringLiteral("Error: ") + QString::fromUtf8(error.what()));
    }
}

QString CensusCheck::post(const QByteArray& request, const ClientCredentials& credentials)
{
    // A client of its own for each check: nothing of one connection (TLS session, trust store)
    // carries over to the next.
    HttpClient client;
    client.setTimeouts(connectTimeout_, HttpClient::kDefaultTimeout, HttpClient::kDefaultTimeout);
    client.setMaxRedirects(kMaxRedirects);
    // The NIF and the holder's name never travel unencrypted, not even after a redirect.
    client.setHttpsRedirectsOnly(true);
    client.setIpv4Only(true);
    client.setAcceptEncoding("deflate, gzip, identity");
    client.setTlsContextSetup([&credentials](SSL_CTX* context) { credentials.applyTo(context); });
    if (!resolveOverride_.isEmpty())
        client.setResolveOverrides({resolveOverride_});

    const HttpHeaders headers = {
        {"Content-Type", "text/xml; charset=utf-8"},
        {"Content-Length", QByteArray::number(request.size())},
        {"Accept", "text/html, */*"},
        {"User-Agent", kUserAgent},
    };
    HttpReply reply;
    runExchange_([&] { reply = client.post(serviceAddress_, headers, request); });
    if (reply.statusCode < 200 || reply.statusCode > 299)
        throw NifError(reply.statusLine);
    return replyText(reply);
}
