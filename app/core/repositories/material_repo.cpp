/*
 * Sends the stock requests and decodes their replies in one pattern: build the path, await the
 * reply, pass it through requireStatus with the single accepted code, then hand the body to
 * decodeReply with the matching decoder. The accepted code depends on the action: 200 for reads
 * and updates, 201 for creating and for stock movements, 204 for deleting. Lists arrive as bare
 * arrays, while both barcode lookups find the material nested under "material".
 */
#include "core/repositories/material_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/api_requests.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <QDebug>

#include <cmath>
#include <cstdint>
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
    // The same object comes back so that callers can go on to .body in one expression. It is a
    // reference to the argument, so it is valid only as long as the caller's response lives.
    return response;
}

std::vector<MaterialModel> materialsOf(const tk::JsonNode &reply)
{
    return decodeListOf(reply, "Material list", &MaterialModel::fromJson);
}

std::vector<StockTransaction> transactionsOf(const tk::JsonNode &reply)
{
    return decodeListOf(reply, "Transaction list", &StockTransaction::fromJson);
}

MaterialResponse materialAndTransactionOf(const tk::JsonNode &reply)
{
    // The stock batch is the reply's top-level object with its material nested inside, so one node
    // is read twice: "material" gives the material, and the whole reply gives the transaction.
    MaterialModel material = JsonReader(reply, "TransactionByBarcode").decodeWith("material", &MaterialModel::fromJson);
    return {.material = std::move(material), .transaction = StockTransaction::fromJson(reply)};
}

tk::Json stockBody(double quantity, const std::optional<QString> &notes)
{
    tk::Json body = tk::Json::object();
    // A whole quantity is written as the integer it is ("quantity":3), not as "3.0".
    constexpr double kExactWholeLimit = 9007199254740992.0; // 2^53
    // 3.0 equals its truncation and goes out as 3, while 2.5 does not and stays a double. The
    // limit keeps the cast within the 64-bit range; larger values and infinities fail it, and NaN
    // fails the first test because it never equals itself, so these take the double branch.
    if (std::trunc(quantity) == quantity && std::abs(quantity) < kExactWholeLimit)
        body["quantity"] = static_cast<std::int64_t>(quantity);
    else
        body["quantity"] = quantity;
    // Without notes the key is still sent, as null; an empty note goes out as an empty string.
    body["notes"] = notes ? tk::Json(notes->toStdString()) : tk::Json(nullptr);
    return body;
}

} // namespace

QCoro::Task<std::vector<MaterialModel>> MaterialRepo::getAllMaterials() const
{
    const HttpResponse response = co_await apiGet(kMaterialsPath);
    // The warning does not end the call; requireStatus below throws for the same status.
    if (response.statusCode != 200)
        qWarning().noquote() << "ERROR fetching materials STATUS " + QString::number(response.statusCode) + ", body: "
                                    + QString::fromUtf8(response.body);
    auto decoding = decodeReply(requireStatus(response, 200, "Failed to load materials: ").body, "Reply", &materialsOf);
    co_return co_await decoding;
}

QCoro::Task<std::vector<StockTransaction>> MaterialRepo::getTransactions() const
{
    const HttpResponse response = co_await apiGet(kTransactionsPath);
    auto decoding = decodeReply(requireStatus(response, 200, "Failed to fetch transactions: ").body, "Reply", &transactionsOf);
    co_return co_await decoding;
}

QCoro::Task<std::vector<StockTransaction>> MaterialRepo::getMaterialTransactions(QString materialId) const
{
    // arg() is applied to the query text alone and gives "/transactions?limit=50"; run over the
    // whole path, it could take a percent escape in the id for a placeholder.
    const HttpResponse response =
        co_await apiGet(materialPath(materialId) + QStringLiteral("/transactions?limit=%1").arg(kTransactionPageSize));
    auto decoding = decodeReply(requireStatus(response, 200, "Failed to fetch transactions: ").body, "Reply", &transactionsOf);
    co_return co_await decoding;
}

QCoro::Task<MaterialModel> MaterialRepo::getMaterialById(QString materialId) const
{
    const HttpResponse response = co_await apiGet(materialPath(materialId));
    auto decoding = decodeReply(requireStatus(response, 200, "Material not found: ").body, "Reply", &MaterialModel::fromJson);
    co_return co_await decoding;
}

QCoro::Task<MaterialModel> MaterialRepo::getMaterialByMaterialBarcode(QString barcode) const
{
    const HttpResponse response = co_await apiGet(kMaterialsPath + QStringLiteral("/barcode/") + pathSegment(barcode));
    auto decoding = decodeReply(requireStatus(response, 200, "Material not found: ").body, "Reply", [](const tk::JsonNode &reply) {
        return JsonReader(reply, "MaterialByBarcode").decodeWith("material", &MaterialModel::fromJson);
    });
    co_return co_await decoding;
}

QCoro::Task<MaterialResponse> MaterialRepo::getTransactionByBarcode(QString barcode) const
{
    const HttpResponse response = co_await apiGet(kTransactionsPath + QStringLiteral("/barcode/") + pathSegment(barcode));
    auto decoding = decodeReply(requireStatus(response, 200, "Transaction not found: ").body, "Reply", &materialAndTransactionOf);
    co_return co_await decoding;
}

QCoro::Task<MaterialModel> MaterialRepo::createMaterial(MaterialModel material) const
{
    const HttpResponse response = co_await apiPost(kMaterialsPath, material.toCreateJson());
    auto decoding = decodeReply(requireStatus(response, 201, "Failed to create material: ").body, "Reply", &MaterialModel::fromJson);
    co_return co_await decoding;
}

QCoro::Task<std::vector<MaterialModel>> MaterialRepo::createMaterials(std::vector<MaterialModel> materials) const
{
    // Built on a worker: an import sends hundreds of materials in one request.
    auto writing = onWorkerThread([materials = std::move(materials)] {
        // The worker works on its own vector, moved into the lambda, so it shares nothing with the
        // calling thread while the array is built. An empty vector still leads to a request, with
        // an empty array as its body.
        tk::Json bodies = tk::Json::array();
        for (const MaterialModel &material : materials)
            bodies.push_back(material.toCreateJson());
        return bodies;
    });
    tk::Json bodies = co_await writing;
    // createMaterial posts a single object to this same path; here the body is an array, and the
    // reply must be one too.
    const HttpResponse response = co_await apiPost(kMaterialsPath, std::move(bodies));
    auto decoding = decodeReply(requireStatus(response, 201, "Failed to create materials: ").body, "Reply", &materialsOf);
    co_return co_await decoding;
}

QCoro::Task<MaterialModel> MaterialRepo::updateMaterial(QString materialId, tk::Json changes) const
{
    // The caller gets the material as the server's reply states it, not `changes` merged locally.
    const HttpResponse response = co_await ApiClient::http().put(materialPath(materialId), std::move(changes));
    auto decoding = decodeReply(requireStatus(response, 200, "Failed to update material: ").body, "Reply", &MaterialModel::fromJson);
    co_return co_await decoding;
}

QCoro::Task<> MaterialRepo::deleteMaterial(QString materialId) const
{
    const HttpResponse response = co_await ApiClient::http().deleteRequest(materialPath(materialId));
    // Called only for its throw: the returned reference is dropped because nothing is decoded
    // after a deletion. A 200 fails here as well.
    requireStatus(response, 204, "Failed to delete material: ");
}

QCoro::Task<StockTransaction> MaterialRepo::stockIn(QString materialId, double quantity, std::optional<QString> notes) const
{
    const HttpResponse response = co_await apiPost(materialPath(materialId) + QStringLiteral("/stock-in"), stockBody(quantity, notes));
    auto decoding = decodeReply(requireStatus(response, 201, "Stock in failed: ").body, "Reply", &StockTransaction::fromJson);
    co_return co_await decoding;
}

QCoro::Task<StockTransaction> MaterialRepo::stockOut(QString materialId, double quantity, std::optional<QString> notes) const
{
    tk::Json body = stockBody(quantity, notes);
    // The one difference from the stock-in body: the key is always present and always null, since
    // the caller has no way to pass a project.
    body["projectId"] = nullptr;
    const HttpResponse response = co_await apiPost(materialPath(materialId) + QStringLiteral("/stock-out"), std::move(body));
    auto decoding = decodeReply(requireStatus(response, 201, "Stock out failed: ").body, "Reply", &StockTransaction::fromJson);
    co_return co_await decoding;
}

} // namespace oz
