Keelview sample payload: placeholder boot loader module "offsetio.mod".
