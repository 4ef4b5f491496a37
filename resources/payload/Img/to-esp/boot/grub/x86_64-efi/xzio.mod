Keelview sample payload: placeholder boot loader module "xzio.mod".
