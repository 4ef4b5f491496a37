Keelview sample payload: placeholder boot loader module "search_label.mod".
