Keelview sample payload: placeholder boot loader module "cs5536.mod".
