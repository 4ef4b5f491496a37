// Keelview sample payload: placeholder start-page script.
function showStart() {
    document.getElementById("status").textContent = "Keelview 2.3.1.0 sample payload";
}
