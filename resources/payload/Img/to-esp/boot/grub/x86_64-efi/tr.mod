Keelview sample payload: placeholder boot loader module "tr.mod".
