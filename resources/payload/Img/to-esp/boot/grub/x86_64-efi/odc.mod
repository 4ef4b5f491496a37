Keelview sample payload: placeholder boot loader module "odc.mod".
