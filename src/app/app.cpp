/*
 * Ties one session to the QML engine and the active language. The engine carries its App in a
 * dynamic property that create() merely looks up, so setEngine() has to run before QML first asks
 * for the singleton. startSession() opens the secure store, builds the language chooser on it and,
 * if asked, runs the sign-in gate. The chooser, the session's locale handler and QML share
 * setLocale(), which updates the session first, then the default QLocale and the engine's texts.
 */
#include "app.h"

#include "api/imageaddress.h"
#include "api/servicegobal.h"
#include "api/servicelogin.h"
#include "feedback/navigatorkey.h"
#include "printing/printerpreset.h"
#include "qrimageprovider.h"
#include "settings/appsettings.h"
#include "shell/countrylookup.h"
#include "shell/languagechoice.h"
#include "shell/languagerules.h"
#include "signin/sessiongate.h"
#include "storage/securestorefactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
// The engine property that names the App its screens belong to.
constexpr char kEngineApp[] = "rukvadApp";
} // namespace

App::App(Session &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    // The main screen's logout asks the session for Lao again.
    m_session.setLocaleHandler([this](const QString &code) { setLocale(code); });
    connect(&m_session, &Session::readyChanged, this, &App::readyChanged);
    // The session may already have a locale, so number and date formats must match it before the
    // first setLocale().
    QLocale::setDefault(QLocale(m_session.locale()));
}

App::~App()
{
    // The handler captures this and the session outlives the App, so it must be emptied here or a
    // later logout would call into a dead object.
    m_session.setLocaleHandler({});
    // The property is cleared only while it still names this App; another App may have taken the
    // engine over. m_engine is null if the engine died first.
    if (m_engine && m_engine->property(kEngineApp).value<QObject *>() == this)
        m_engine->setProperty(kEngineApp, QVariant());
}

Session::Options App::sessionOptions(const AppSettings &settings)
{
    Session::Options options;
    options.presetPrinters = presetPrinters(settings.presetPrinters);
    options.helpUrl = settings.helpUrl;
    options.removalCode = settings.removalCode;
    options.secretsStore = settings.secretsStore;
    options.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return options;
}

QCoro::Task<> App::startSession(bool runGate, std::unique_ptr<SecureStore> store)
{
    // The App can be destroyed during either co_await. self then turns null, and it is tested
    // before m_session because that member is reached through this.
    QPointer<App> self(this);
    co_await m_session.openSecureStore(std::move(store));
    if (!self || !m_session.secureStore())
        co_return;

    QNetworkAccessManager *network = m_session.network();
    const QLocale device = QLocale::system();
    m_language = std::make_unique<LanguageChoice>(
        *m_session.secureStore(),
        [this, network]() {
            return getCountry(network, &m_session.preferences(), AppSettings::current().geoBaseUrl);
        },
        [this](const QString &code) { setLocale(code); },
        QLocale::languageToCode(device.language()), QLocale::territoryToCode(device.territory()));
    if (!runGate)
        co_return;

    SessionGate::Steps steps;
    steps.language = [this]() { return m_language->start(); };
    steps.loadAppConfig = [network]() -> QCoro::Task<Json> {
        // The service is a local of this coroutine, so it lives until the answer is in. Returning
        // its task directly would destroy it while the request is still running.
        Servicegobal service(network);
        Json policy = co_await service.loadAppConfig();
        co_return policy;
    };
    steps.account = m_session.account();
    SessionGate gate(std::move(steps));
    // The gate belongs to the sign-in screen: once anything replaces that screen (a manual
    // sign-in), a late answer about the saved session changes nothing.
    QPointer<QObject> signInScreen = new QObject(this);
    connect(&m_session.navigator(), &NavigatorKey::replaceAllRequested, signInScreen,
            [screen = signInScreen](const QString &route) {
                if (route != QLatin1String("login") && screen)
                    screen->deleteLater();
            });
    const std::optional<UserModels> user = co_await gate.run(signInScreen);
    // The token alone is not enough: deleteLater() leaves the pointer set until the event loop
    // deletes the object, so the current route is compared too.
    const bool onSignIn
        = self && signInScreen && m_session.navigator().currentRoute() == QLatin1String("login");
    if (signInScreen)
        signInScreen->deleteLater();
    // A valid stored session replaces the sign-in screen; back cannot return to it.
    if (onSignIn && user)
        m_session.navigator().replaceAll(QStringLiteral("home"));
}

void App::changeLanguage(const QString &code)
{
    // Until startSession() has made the chooser, the code goes straight to setLocale().
    if (!m_language) {
        setLocale(code);
        return;
    }
    m_language->changeLanguage(code);
}

App *App::create(QQmlEngine *engine, QJSEngine *)
{
    auto *app = qobject_cast<App *>(engine->property(kEngineApp).value<QObject *>());
    Q_ASSERT(app);
    // QML would otherwise take ownership of the returned singleton and delete an App it did not
    // create.
    QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
    return app;
}

QStringList App::supportedLocales() const
{
    return LanguageRules::supportedLocales();
}

bool App::setLocale(const QString &code)
{
    const QString before = m_session.locale();
    if (!m_session.applyLocale(code))
        return false;
    QLocale::setDefault(QLocale(m_session.locale()));
    // qsTr() bindings read the new catalogue; the controllers' texts followed the session.
    if (m_engine)
        m_engine->retranslate();
    // Choosing the active language again still returns true and retranslates, but sends no signal.
    if (m_session.locale() != before)
        Q_EMIT localeChanged();
    return true;
}

QString App::menuFlag(const QString &code) const
{
    const QString flag = LanguageRules::menuEntry(code).flag;
    // The font list is searched once per process, on the first call; fonts added later go
    // unnoticed.
    static const bool emoji = [] {
        const QStringList families = QFontDatabase::families();
        return std::any_of(families.begin(), families.end(), [](const QString &family) {
            return family.contains(QLatin1String("Emoji"), Qt::CaseInsensitive);
        });
    }();
    if (emoji)
        return flag;
    // Without a colour emoji font a flag draws as two empty boxes; its two regional
    // indicator letters ("LA", "TH", "GB") say the same thing legibly.
    QString letters;
    // Each regional indicator maps to a letter by its distance from U+1F1E6: U+1F1F1 is 11
    // further, giving "L", and U+1F1E6 itself gives "A", so that flag reads "LA". Anything but
    // exactly two letters returns the flag unchanged.
    for (const char32_t c : flag.toUcs4()) {
        if (c >= 0x1F1E6 && c <= 0x1F1FF)
            letters.append(QChar(char16_t(u'A' + (c - 0x1F1E6))));
    }
    return letters.size() == 2 ? letters : flag;
}

QString App::menuLabel(const QString &code) const
{
    return LanguageRules::menuEntry(code).label;
}

QString App::imageRequestUrl(const QString &address) const
{
    return ImageAddress::getImageUrl(address);
}

void App::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    // Stored as QObject pointer because create() and the destructor read the property back as that
    // type.
    if (engine)
        engine->setProperty(kEngineApp, QVariant::fromValue<QObject *>(this));
    // The engine owns the provider, and one already registered under "qr" is kept when setEngine()
    // is called again.
    if (engine && !engine->imageProvider(QStringLiteral("qr")))
        engine->addImageProvider(QStringLiteral("qr"), new QrImageProvider);
}
