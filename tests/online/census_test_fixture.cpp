/*
 * Sets up each CensusCheckTest: it writes the certificate folder the check loads its client
 * identity from, then points the check at the fixture's local server.
 */
#include "census_test_fixture.h"

void CensusCheckTest::SetUp()
{
    writeFolder(client.keyPem());
    pointAt(*server);
}

void CensusCheckTest::pointAt(CensusCheck& check, const CensusTestServer& target)
{
    const QString port = QString::number(target.port());
    // The address keeps the real host name so TLS host checking matches the server certificate
    // issued for kCensusHost. The host:port:address override sends that name to 127.0.0.1.
    check.setServiceAddress("https://" + kCensusHost + ":" + port + kCensusPath);
    check.setResolveOverride(kCensusHost + ":" + port + ":127.0.0.1");
}

void CensusCheckTest::writeFolder(const QByteArray& keyPem) const
{
    folder.write("empresa.key.pem", keyPem);
    // The certificate file holds the client certificate followed by the authority's, as a chain.
    folder.write("empresa.crt.pem", client.certificatePem() + authority.certificatePem());
    folder.write("empresa.ca.pem", authority.certificatePem());
}

CensusOutcome CensusCheckTest::checkWithReply(const CannedReply& reply)
{
    server->setReply(reply);
    return census.check("B12345674", "EMPRESA EJEMPLO SL");
}
