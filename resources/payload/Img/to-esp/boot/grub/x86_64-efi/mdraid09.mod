Keelview sample payload: placeholder boot loader module "mdraid09.mod".
