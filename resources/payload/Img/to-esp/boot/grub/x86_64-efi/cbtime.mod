Keelview sample payload: placeholder boot loader module "cbtime.mod".
