// Throughput of the local checks as the window runs them: the tax-identifier judgement on every
// keystroke, the Social Security check, and the IBAN derivation through TInteger.
#include "validation/bank_account.h"
#include "validation/iban.h"
#include "validation/nif_judgement.h"
#include "validation/nif_rules.h"
#include "validation/nif_verdict.h"
#include "validation/social_security.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// Each benchmark iteration checks all 4096 texts of its mix, so one iteration's time covers that
// many calls.
constexpr int kSampleSize = 4096;

// The text holds `count` decimal digits. It advances the caller's generator, so each mix depends
// on the order of its draws.
QString digits(std::mt19937& random, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + digit(random));
    return text;
}

QChar anyOf(std::mt19937& random, QStringView letters)
{
    // The pick is uniform over the characters of `letters`, which must not be empty, or the range
    // 0..size()-1 has no values.
    return letters[std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(random)];
}

// Persons, foreigners, entities, K/L/M numbers and a few pasted with separators, right and wrong
// alike, in the proportions a user's typing is likely to show.
QStringList identifierMix()
{
    std::mt19937 random(2024);
    QStringList mix;
    while (mix.size() < kSampleSize) {
        // The count so far picks the kind and cycles through eight slots: three persons, one
        // foreigner, two entities with eight digits, one P-to-M-letter number and one pasted with
        // dashes.
        switch (mix.size() % 8) {
        case 0:
        case 1:
        case 2: {
            const QString number = digits(random, 8);
            // Only the count decides the final letter. When mix.size() % 3 is 0 (sizes 0, 24, 48
            // ... among the person slots), 'A' is appended; otherwise NifLetterFor's letter is.
            mix << number + (mix.size() % 3 ? NifLetterFor(number.toInt()) : QChar(u'A'));
            break;
        }
        case 3: {
            const QString number = digits(random, 7);
            // The prefix 0, 1 or 2 picks X, Y or Z and also stands as the leading digit of the
            // number whose letter is computed. For example, prefix 1 and 2345678 gives "Y2345678"
            // plus the letter of 12345678.
            const qsizetype prefix = std::uniform_int_distribution<qsizetype>(0, 2)(random);
            const QString asPerson = QString::number(prefix) + number;
            mix << QString(u"XYZ"[prefix]) + number + NifLetterFor(asPerson.toInt());
            break;
        }
        case 4:
        case 5:
            mix << anyOf(random, u"ABCDEFGHJUV") + digits(random, 8);
            break;
        case 6:
            mix << anyOf(random, u"PQRSNWKLM") + digits(random, 7) + anyOf(random, u"ABCDEFGHIJ");
            break;
        default:
            // This slot gives texts such as "B-1234567-8": a letter, seven digits and one last
            // digit, joined by dashes.
            mix << anyOf(random, u"BQ") + u'-' + digits(random, 7) + u'-' + digits(random, 1);
            break;
        }
    }
    return mix;
}

QStringList socialSecurityMix()
{
    std::mt19937 random(2025);
    QStringList mix;
    for (int i = 0; i < kSampleSize; ++i) {
        // Every fourth text (i % 4 == 0) has 11 digits and the rest have 12. Every fifth is
        // written with slashes after the first two and the next eight digits, such as
        // "12/34567890/12".
        const QString number = digits(random, i % 4 ? 12 : 11);
        mix << (i % 5 ? number : number.left(2) + u'/' + number.mid(2, 8) + u'/' + number.mid(10));
    }
    return mix;
}

QStringList bbanMix()
{
    std::mt19937 random(2026);
    QStringList mix;
    for (int i = 0; i < kSampleSize; ++i) {
        const QString bankAndBranch = digits(random, 8);
        const QString account = digits(random, 10);
        // Each text is bank and branch, then the control digits BankControlDigits derives from
        // both parts, then the account.
        mix << bankAndBranch + BankControlDigits(bankAndBranch, account) + account;
    }
    return mix;
}

template <class Check>
void runOverSample(benchmark::State& state, const QStringList& sample, Check check)
{
    for (auto _ : state) {
        for (const QString& text : sample)
            benchmark::DoNotOptimize(check(text));
    }
    // The items are the checked texts, iterations × 4096, so the reported rate is per single
    // check.
    state.SetItemsProcessed(state.iterations() * sample.size());
}

void BM_NifJudgementMix(benchmark::State& state)
{
    runOverSample(state, identifierMix(), [](const QString& nif) { return judgeNif(u"ES", nif); });
}

void BM_NifVerdictWithCaptionMix(benchmark::State& state)
{
    runOverSample(state, identifierMix(),
                  [](const QString& nif) { return nifVerdict(u"ES", nif); });
}

void BM_SocialSecurityVerdict(benchmark::State& state)
{
    // The verdict function is passed by name; runOverSample only needs something it can call with
    // a QString.
    runOverSample(state, socialSecurityMix(), socialSecurityVerdict);
}

void BM_IbanDerivation(benchmark::State& state)
{
    runOverSample(state, bbanMix(), [](const QString& bban) { return BuildIban(bban, u"ES"); });
}
} // namespace

BENCHMARK(BM_NifJudgementMix);
BENCHMARK(BM_NifVerdictWithCaptionMix);
BENCHMARK(BM_SocialSecurityVerdict);
BENCHMARK(BM_IbanDerivation);
