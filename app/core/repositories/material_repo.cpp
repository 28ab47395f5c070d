#include "core/repositories/material_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/api_requests.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

const QString kMaterialsPath = QStringLiteral("/material/materials");
const QString kTransactionsPath = QStringLiteral("/material/transactions");

QString materialPath(const QString &materialId)
{
    return kMaterialsPath + QLatin1Char('/') + pathSegment(materialId);
}

// The failure text followed by the raw reply body, unless the server answered `accepted`.
const HttpResponse &requireStatus(const HttpResponse &response, int accepted, const char *failure)
{
    if (response.statusCode != accepted)
        throw std::runtime_error(failure + response.body.toStdString());
    return response;
}

template<class T>
std::vector<T> decodeList(const tk::Json &reply, const char *record)
{
    if (!reply.is_array())
        throw DecodeError(record, "body", "is not a list");
    std::vector<T> items;
    items.reserve(reply.size());
    for (const tk::Json &element : reply)
        items.push_back(T::fromJson(element));
    return items;
}

tk::Json stockBody(double quantity, const std::optional<QString> &notes)
{
    tk::Json body = tk::Json::object();
    body["quantity"] = quantity;
    body["notes"] = notes ? tk::Json(notes->toStdString()) : tk::Json(nullptr);
    return body;
}

} // namespace

QCoro::Task<std::vector<MaterialModel>> MaterialRepo::getAllMaterials() const
{
    const HttpResponse response = co_await apiGet(kMaterialsPath);
    if (response.statusCode != 200)
        qWarning().noquote() << "ERROR fetching materials STATUS " + QString::number(response.statusCode) + ", body: "
                                    + QString::fromUtf8(response.body);
    co_return decodeList<MaterialModel>(replyJson(requireStatus(response, 200, "Failed to load materials: ").body), "Material list");
}

QCoro::Task<std::vector<StockTransaction>> MaterialRepo::getTransactions() const
{
    const HttpResponse response = co_await apiGet(kTransactionsPath);
    co_return decodeList<StockTransaction>(replyJson(requireStatus(response, 200, "Failed to fetch transactions: ").body),
                                           "Transaction list");
}

QCoro::Task<std::vector<StockTransaction>> MaterialRepo::getMaterialTransactions(QString materialId) const
{
    const HttpResponse response =
        co_await apiGet(materialPath(materialId) + QStringLiteral("/transactions?limit=%1").arg(kTransactionPageSize));
    co_return decodeList<StockTransaction>(replyJson(requireStatus(response, 200, "Failed to fetch transactions: ").body),
                                           "Transaction list");
}

QCoro::Task<MaterialModel> MaterialRepo::getMaterialById(QString materialId) const
{
    const HttpResponse response = co_await apiGet(materialPath(materialId));
    co_return MaterialModel::fromJson(replyJson(requireStatus(response, 200, "Material not found: ").body));
}

QCoro::Task<MaterialModel> MaterialRepo::getMaterialByMaterialBarcode(QString barcode) const
{
    const HttpResponse response = co_await apiGet(kMaterialsPath + QStringLiteral("/barcode/") + pathSegment(barcode));
    const tk::Json reply = replyJson(requireStatus(response, 200, "Material not found: ").body);
    co_return JsonReader(reply, "MaterialByBarcode").decodeWith("material", &MaterialModel::fromJson);
}

QCoro::Task<MaterialResponse> MaterialRepo::getTransactionByBarcode(QString barcode) const
{
    const HttpResponse response = co_await apiGet(kTransactionsPath + QStringLiteral("/barcode/") + pathSegment(barcode));
    const tk::Json reply = replyJson(requireStatus(response, 200, "Transaction not found: ").body);
    MaterialModel material = JsonReader(reply, "TransactionByBarcode").decodeWith("material", &MaterialModel::fromJson);
    co_return MaterialResponse{.material = std::move(material), .transaction = StockTransaction::fromJson(reply)};
}

QCoro::Task<MaterialModel> MaterialRepo::createMaterial(MaterialModel material) const
{
    const HttpResponse response = co_await apiPost(kMaterialsPath, material.toCreateJson());
    co_return MaterialModel::fromJson(replyJson(requireStatus(response, 201, "Failed to create material: ").body));
}

QCoro::Task<std::vector<MaterialModel>> MaterialRepo::createMaterials(std::vector<MaterialModel> materials) const
{
    tk::Json bodies = tk::Json::array();
    for (const MaterialModel &material : materials)
        bodies.push_back(material.toCreateJson());
    const HttpResponse response = co_await apiPost(kMaterialsPath, std::move(bodies));
    co_return decodeList<MaterialModel>(replyJson(requireStatus(response, 201, "Failed to create materials: ").body),
                                        "Material list");
}

QCoro::Task<MaterialModel> MaterialRepo::updateMaterial(QString materialId, tk::Json changes) const
{
    const HttpResponse response = co_await ApiClient::http().put(materialPath(materialId), std::move(changes));
    co_return MaterialModel::fromJson(replyJson(requireStatus(response, 200, "Failed to update material: ").body));
}

QCoro::Task<> MaterialRepo::deleteMaterial(QString materialId) const
{
    const HttpResponse response = co_await ApiClient::http().deleteRequest(materialPath(materialId));
    requireStatus(response, 204, "Failed to delete material: ");
}

QCoro::Task<StockTransaction> MaterialRepo::stockIn(QString materialId, double quantity, std::optional<QString> notes) const
{
    const HttpResponse response = co_await apiPost(materialPath(materialId) + QStringLiteral("/stock-in"), stockBody(quantity, notes));
    co_return StockTransaction::fromJson(replyJson(requireStatus(response, 201, "Stock in failed: ").body));
}

QCoro::Task<StockTransaction> MaterialRepo::stockOut(QString materialId, double quantity, std::optional<QString> notes) const
{
    tk::Json body = stockBody(quantity, notes);
    body["projectId"] = nullptr;
    const HttpResponse response = co_await apiPost(materialPath(materialId) + QStringLiteral("/stock-out"), std::move(body));
    co_return StockTransaction::fromJson(replyJson(requireStatus(response, 201, "Stock out failed: ").body));
}

} // namespace oz
