Keelview sample payload: placeholder boot loader module "efifwsetup.mod".
