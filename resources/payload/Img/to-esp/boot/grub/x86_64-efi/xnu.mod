Keelview sample payload: placeholder boot loader module "xnu.mod".
