#include "app.h"

#include "api/imageaddress.h"
#include "api/servicegobal.h"
#include "api/servicelogin.h"
#include "realtime/socketservice.h"
#include "settings/appsettings.h"
#include "shell/countrylookup.h"
#include "shell/languagechoice.h"
#include "shell/languagerules.h"
#include "tableqrcontrollers.h"
#include "signin/sessiongate.h"
#include "storage/securestorefactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QJSEngine>
#include <QLibraryInfo>
#include <QQmlEngine>

namespace {
App *s_instance = nullptr;
}

App::App(QObject *parent)
    : QObject(parent)
    , m_logic(std::make_unique<LogicBloc>())
    , m_database(ConfigDatabase::defaultPath())
    , m_orderMessages(m_database)
    , m_notifications(m_preferences)
    , m_online(std::make_unique<OnlineBloc>(*m_logic, m_database, m_orderMessages, m_notifications,
                                          &SocketService::instance()))
{
    s_instance = this;
    ConfigDatabase::setInstance(&m_database);
    OrderMessageDao::setInstance(&m_orderMessages);
    setLocale(m_locale);
}

App::~App()
{
    if (s_instance == this)
        s_instance = nullptr;
    SocketService::instance().disconnectCurrent();
    SocketService::instance().setLogout({});
    m_logic->setAccountService(nullptr);
    OrderMessageDao::setInstance(nullptr);
    ConfigDatabase::setInstance(nullptr);
}

QCoro::Task<> App::startSession(QNetworkAccessManager *network, bool runGate,
                                std::unique_ptr<SecureStore> store)
{
    QPointer<App> self(this);
    if (!store) {
        std::unique_ptr<SecureStore> opened = co_await SecureStoreFactory::create();
        store = std::move(opened);
    }
    if (!self)
        co_return;
    m_network = network;
    m_secureStore = std::move(store);
    m_account = std::make_unique<ServiceLogin>(m_secureStore.get(), m_logic.get(), network);
    m_logic->setAccountService(m_account.get());
    // A forced logout from the server forgets the session and returns to sign-in; the
    // language stays as it is.
    SocketService::instance().setLogout([self]() -> QCoro::Task<> {
        if (!self || !self->m_account)
            co_return;
        co_await self->m_account->logout();
    });

    const QLocale device = QLocale::system();
    m_language = std::make_unique<LanguageChoice>(
        *m_secureStore,
        [this, network]() {
            return getCountry(network, &m_preferences, AppSettings::current().geoBaseUrl);
        },
        [this](const QString &code) { setLocale(code); },
        QLocale::languageToCode(device.language()), QLocale::territoryToCode(device.territory()));
    Q_EMIT readyChanged();
    if (!runGate)
        co_return;

    SessionGate::Steps steps;
    steps.language = [this]() { return m_language->start(); };
    steps.loadAppConfig = [network]() -> QCoro::Task<Json> {
        Servicegobal service(network);
        Json policy = co_await service.loadAppConfig();
        co_return policy;
    };
    steps.account = m_account.get();
    SessionGate gate(std::move(steps));
    const std::optional<UserModels> user = co_await gate.run(QPointer<QObject>(this));
    if (self && user)
        Q_EMIT sessionResumed();
}

void App::changeLanguage(const QString &code)
{
    if (!m_language) {
        setLocale(code);
        return;
    }
    m_language->changeLanguage(code);
}

App *App::instance()
{
    return s_instance;
}

App *App::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

QStringList App::supportedLocales() const
{
    return LanguageRules::supportedLocales();
}

bool App::setLocale(const QString &code)
{
    if (!LanguageRules::isSupported(code)) {
        qDebug().noquote() << QStringLiteral("[Locale] not a language of the app: ") + code;
        return false;
    }
    const QString language = LanguageRules::canonicalLanguage(code);
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // English is the source language: it needs no catalogue.
    if (language != QLatin1String("en")) {
        if (m_translator.load(QStringLiteral(":/i18n/rukvad_%1.qm").arg(language)))
            QCoreApplication::installTranslator(&m_translator);
        else
            qDebug().noquote() << QStringLiteral("[Locale] no catalogue for ") + language;
        // Qt ships no Lao catalogue today; Thai is used when the system has it.
        if (m_qtTranslator.load(QStringLiteral("qtbase_") + language,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qtTranslator);
    }
    QLocale::setDefault(QLocale(language));
    const bool changed = language != m_locale;
    m_locale = language;
    if (m_engine)
        m_engine->retranslate();
    if (changed)
        Q_EMIT localeChanged();
    return true;
}

QUrl App::screenUrl(const QString &route) const
{
    return m_router.screen(route);
}

QString App::menuFlag(const QString &code) const
{
    const QString flag = LanguageRules::menuEntry(code).flag;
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

QString App::choose(const QString &thai, const QString &lao, const QString &english) const
{
    return LanguageRules::choose(m_locale, thai, lao, english);
}

QString App::imageRequestUrl(const QString &address) const
{
    return ImageAddress::getImageUrl(address);
}

void App::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    if (engine && !engine->imageProvider(QStringLiteral("qr")))
        engine->addImageProvider(QStringLiteral("qr"), new QrImageProvider);
}
